/*
 * Opens a scratch file without a lasting name and copies its content to an atomic writer. The copy
 * reads through the descriptor that openFile sets, so openFile must succeed first; the destructor
 * closes it.
 */
#include "platform/ScratchFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/TemporaryName.h"

namespace tembrix::platform {
namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

// Where the file system knows no unnamed files: a hidden named one, removed at once.
int openNamedAndUnlink(const std::filesystem::path& folder) {
    int fd = -1;
    std::filesystem::path name;
    const auto error = createUnderFreshName(
        folder / "scratch",
        [&fd](const std::filesystem::path& candidate) {
            fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            return fd < 0 ? lastError() : std::error_code{};
        },
        name);
    // The open descriptor keeps the data reachable after the name is gone.
    if (!error) ::unlink(name.c_str());
    return fd;
}

}  // namespace

ScratchFile::~ScratchFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::error_code ScratchFile::openFile() {
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // These errors can mean that O_TMPFILE is not supported here; others, such as a missing
    // folder, are reported at once.
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        fd_ = openNamedAndUnlink(folder_);
    return fd_ < 0 ? lastError() : std::error_code{};
}

std::error_code ScratchFile::copyFileTo(AtomicFileWriter& out) const {
    std::array<char, 64 * 1024> buffer;
    // pread takes its own offset, so a short read just continues at `done`.
    for (std::uint64_t done = 0; done < fileSize_;) {
        const ssize_t got = ::pread(fd_, buffer.data(), buffer.size(), static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return lastError();
        // The file ended before fileSize_; going on would loop forever.
        if (got == 0) return std::make_error_code(std::errc::io_error);
        if (auto error = out.write(buffer.data(), static_cast<std::size_t>(got))) return error;
        done += static_cast<std::uint64_t>(got);
    }
    return {};
}

}  // namespace tembrix::platform
