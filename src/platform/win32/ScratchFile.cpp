/*
 * Keeps data in a hidden file that is created under a fresh name in folder_ and disappears with
 * its last handle. The descriptor in fd_ owns that handle, so closing it in the destructor also
 * deletes the file. Copying out reads from the start until fileSize_ bytes are done, then returns
 * the position to the end.
 */
#include "platform/ScratchFile.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

#include <array>
#include <cerrno>

#include "platform/TemporaryName.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code createDeletedOnClose(const std::filesystem::path& name, HANDLE& handle) {
    // CREATE_NEW fails on an existing name instead of opening that file, and share mode 0 keeps
    // others from opening it meanwhile.
    handle = ::CreateFileW(
        systemPath(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return {};
    if (::GetLastError() == ERROR_FILE_EXISTS) return std::make_error_code(std::errc::file_exists);
    return lastWindowsError();
}

}  // namespace

ScratchFile::~ScratchFile() {
    if (fd_ >= 0) ::_close(fd_);
}

// Windows has no unnamed files: the file is hidden and the system removes it when the last
// handle closes, a crash included.
std::error_code ScratchFile::openFile() {
    HANDLE handle = INVALID_HANDLE_VALUE;
    std::filesystem::path name;
    const auto error = createUnderFreshName(
        folder_ / "scratch",
        [&handle](const std::filesystem::path& candidate) {
            return createDeletedOnClose(candidate, handle);
        },
        name);
    if (error) return error;
    // On success the descriptor owns the handle; on failure, closing the handle also removes the
    // file.
    fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    if (fd_ < 0) {
        ::CloseHandle(handle);
        return lastError();
    }
    return {};
}

std::error_code ScratchFile::copyFileTo(AtomicFileWriter& out) const {
    if (::_lseeki64(fd_, 0, SEEK_SET) < 0) return lastError();
    std::array<char, 64 * 1024> buffer;
    for (std::uint64_t done = 0; done < fileSize_;) {
        const int got = ::_read(fd_, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (got < 0) return lastError();
        // The file ended before fileSize_ bytes: without this check, done would stop growing and
        // the loop would never end.
        if (got == 0) return std::make_error_code(std::errc::io_error);
        if (auto error = out.write(buffer.data(), static_cast<std::size_t>(got))) return error;
        done += static_cast<std::uint64_t>(got);
    }
    // The next write at the current position then appends instead of overwriting.
    return ::_lseeki64(fd_, 0, SEEK_END) < 0 ? lastError() : std::error_code{};
}

}  // namespace tembrix::platform
