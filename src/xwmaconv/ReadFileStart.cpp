#include "xwmaconv/ReadFileStart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "xwmaconv/ConversionError.h"

namespace tembrix::xwmaconv {
namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

[[noreturn]] void throwReadError(const std::filesystem::path& file) {
    throw ConversionError(file, std::string("cannot read the file: ") + std::strerror(errno));
}

}  // namespace

std::vector<std::uint8_t> readFileStart(const std::filesystem::path& file, std::size_t count) {
    // Non-blocking, so that a FIFO or a device is refused below instead of waited on.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) throwReadError(file);
    if (!S_ISREG(status.st_mode)) throw ConversionError(file, "not a regular file");
    std::vector<std::uint8_t> bytes(std::min(count, static_cast<std::size_t>(status.st_size)));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throwReadError(file);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace tembrix::xwmaconv
