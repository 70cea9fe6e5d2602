/*
 * Opens a file for reading, notes its size and whether it is a regular file, and reads at given
 * offsets. open() itself accepts a FIFO or a device; regular_ is what tells them apart.
 */
#include "platform/ReadOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tembrix::platform {
namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

}  // namespace

ReadOnlyFile::~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::error_code ReadOnlyFile::open(const std::filesystem::path& file) {
    // Non-blocking, so that a FIFO or a device can be refused instead of waited on.
    fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) return lastError();
    struct stat status {};
    if (::fstat(fd_, &status) != 0) return lastError();
    regular_ = S_ISREG(status.st_mode);
    size_ = status.st_size;
    return {};
}

std::error_code ReadOnlyFile::readAt(std::int64_t offset, void* buffer, std::size_t count,
                                     std::size_t& got) const {
    for (;;) {
        // pread leaves the descriptor's position alone, so reads do not disturb each other. `got`
        // may be less than `count`, and is 0 at the end of the file; on an error it is left unset.
        const ssize_t n = ::pread(fd_, buffer, count, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return lastError();
        got = static_cast<std::size_t>(n);
        return {};
    }
}

}  // namespace tembrix::platform
