/*
 * Opens a file through CreateFileW and wraps the handle in a C descriptor, which from then on owns
 * it and closes it in the destructor. Opening also records whether the handle is a disk file and,
 * if so, its size; for other kinds the size is 0. Reads carry their own offset and go straight to
 * the handle behind the descriptor, so a successful open has to come first.
 */
#include "platform/ReadOnlyFile.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>

#include "platform/win32/LongPath.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

}  // namespace

ReadOnlyFile::~ReadOnlyFile() {
    if (fd_ >= 0) ::_close(fd_);
}

std::error_code ReadOnlyFile::open(const std::filesystem::path& file) {
    // Others may read, write and delete meanwhile, as POSIX would let them.
    const HANDLE handle = ::CreateFileW(systemPath(file).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return lastWindowsError();
    fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    // Until a descriptor has taken over the handle, it has to be closed by hand.
    if (fd_ < 0) {
        ::CloseHandle(handle);
        return std::make_error_code(std::errc::too_many_files_open);
    }
    regular_ = ::GetFileType(handle) == FILE_TYPE_DISK;
    LARGE_INTEGER size{};
    if (regular_ && !::GetFileSizeEx(handle, &size)) return lastWindowsError();
    size_ = size.QuadPart;
    return {};
}

std::error_code ReadOnlyFile::readAt(std::int64_t offset, void* buffer, std::size_t count,
                                     std::size_t& got) const {
    OVERLAPPED position{};
    // The offset travels in two halves: 0x100000002 becomes Offset 2 and OffsetHigh 1.
    position.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    // One call reads at most what a DWORD counts; the callers loop.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    DWORD read = 0;
    got = 0;
    if (!::ReadFile(handleOf(fd_), buffer, wanted, &read, &position)) {
        // Reading at or past the end is no error: got stays 0.
        if (::GetLastError() == ERROR_HANDLE_EOF) return {};
        return lastWindowsError();
    }
    got = read;
    return {};
}

}  // namespace tembrix::platform
