#include "platform/AtomicFileWriter.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "platform/OutputRefusal.h"
#include "platform/TemporaryName.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

// For C runtime calls, which report through errno; Win32 calls go through lastWindowsError().
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// An empty code means the file may be replaced. The directory test comes first, so a read-only
// folder is reported as a directory.
std::error_code refusalFor(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::make_error_code(std::errc::is_a_directory);
    if (attributes & FILE_ATTRIBUTE_DEVICE) return OutputRefusal::NotARegularFile;
    if (attributes & FILE_ATTRIBUTE_READONLY) return OutputRefusal::ReadOnly;
    return {};
}

}  // namespace

std::error_code AtomicFileWriter::open() {
    discard();
    if (const auto error = resolveDestination()) return error;
    return openNamedTemporary();
}

// Windows has no mode bits to keep: the read-only attribute is what marks a file not to be
// replaced, and a replaced file takes the new file's attributes.
std::error_code AtomicFileWriter::resolveDestination() {
    destination_ = target_;
    const DWORD attributes = ::GetFileAttributesW(systemPath(target_).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        std::error_code error;
        destination_ = std::filesystem::canonical(target_, error);
        if (error == std::errc::no_such_file_or_directory) return OutputRefusal::DanglingLink;
        if (error) return error;
        const DWORD linked = ::GetFileAttributesW(systemPath(destination_).c_str());
        if (linked == INVALID_FILE_ATTRIBUTES) return OutputRefusal::DanglingLink;
        return refusalFor(linked);
    }
    return refusalFor(attributes);
}

std::error_code AtomicFileWriter::openNamedTemporary() {
    // Windows knows no permission bits; only a missing owner write bit means something.
    const int permissions = (mode_ & 0200) ? (_S_IREAD | _S_IWRITE) : _S_IREAD;
    return createUnderFreshName(
        destination_,
        [this, permissions](const std::filesystem::path& candidate) {
            fd_ = ::_wopen(systemPath(candidate).c_str(),
                           _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, permissions);
            return fd_ < 0 ? lastError() : std::error_code{};
        },
        temporary_);
}

std::error_code AtomicFileWriter::commit() {
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    const int fd = fd_;
    fd_ = -1;
    std::error_code error;
    if (::_close(fd) != 0) {
        error = lastError();
    } else if (!::MoveFileExW(systemPath(temporary_).c_str(), systemPath(destination_).c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // rename() would refuse to replace an existing target here.
        error = lastWindowsError();
    }
    if (error) ::DeleteFileW(systemPath(temporary_).c_str());
    temporary_.clear();
    return error;
}

void AtomicFileWriter::discard() {
    if (fd_ >= 0) {
        ::_close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::DeleteFileW(systemPath(temporary_).c_str());
        temporary_.clear();
    }
}

}  // namespace tembrix::platform
