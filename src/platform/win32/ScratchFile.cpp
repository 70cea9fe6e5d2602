#include "platform/ScratchFile.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <string>

#include "platform/WriteFully.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Unique among this process's scratch files; CREATE_NEW below settles clashes with others.
std::filesystem::path scratchName(const std::filesystem::path& folder) {
    static std::atomic<unsigned> counter{0};
    return folder / (L".scratch-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                     std::to_wstring(counter++));
}

}  // namespace

ScratchFile::ScratchFile(std::filesystem::path folder)
    : folder_(folder.empty() ? std::filesystem::path(".") : std::move(folder)) {}

ScratchFile::~ScratchFile() {
    if (fd_ >= 0) ::_close(fd_);
}

// Windows has no unnamed files: the file is hidden and the system removes it when the last
// handle closes, a crash included.
std::error_code ScratchFile::open() {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const HANDLE handle = ::CreateFileW(
            scratchName(folder_).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            return lastWindowsError();
        }
        fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
        if (fd_ < 0) {
            ::CloseHandle(handle);
            return lastError();
        }
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code ScratchFile::write(const void* data, std::size_t size) {
    const std::error_code error = writeFully(fd_, data, size);
    if (!error) size_ += size;
    return error;
}

std::error_code ScratchFile::copyTo(AtomicFileWriter& out) const {
    if (::_lseeki64(fd_, 0, SEEK_SET) < 0) return lastError();
    std::array<char, 64 * 1024> buffer;
    for (std::uint64_t done = 0; done < size_;) {
        const int got = ::_read(fd_, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (got < 0) return lastError();
        if (got == 0) return std::make_error_code(std::errc::io_error);
        if (auto error = out.write(buffer.data(), static_cast<std::size_t>(got))) return error;
        done += static_cast<std::uint64_t>(got);
    }
    return ::_lseeki64(fd_, 0, SEEK_END) < 0 ? lastError() : std::error_code{};
}

}  // namespace tembrix::platform
