/*
 * Opens one input, refuses what is not a regular file below the format's limit, and hands out
 * ranges of it as byte blocks. Each range is checked against the size taken at opening, then
 * mapped when it is large or read in a loop when it is small.
 */
#include "fuztool/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fuztool/FuzLayout.h"
#include "fuztool/FuzToolError.h"

namespace tembrix::fuztool {
namespace {

// Blocks from this size on are mapped rather than copied into a buffer of their own.
constexpr std::int64_t kMappedSize = 256 * 1024;

}  // namespace

// Only a reference to `file` is kept, for the messages, so it must outlive this object.
InputFile::InputFile(const FileReference& file) : file_(file) {
    // Non-blocking, so that a FIFO or a device is refused below instead of waited on.
    fd_ = ::open(file.fullName().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) fail(std::strerror(errno));
    struct stat status {};
    // Asks the open descriptor rather than the name, so the answer concerns the very file that
    // will be read.
    if (::fstat(fd_, &status) != 0) fail(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) fail("it is not a regular file");
    size_ = status.st_size;
    // The largest size let through is 2147483647, which still fits the format's signed 32-bit
    // numbers.
    if (size_ >= kSizeLimit)
        throw FuzToolError("Error: " + file.description() + " is " + std::to_string(size_) +
                           " bytes long; the format only holds files smaller than 2 GiB.");
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

ByteArray InputFile::read(std::int64_t offset, std::int64_t count) const {
    // A range may end exactly at the size: in a file of 100 bytes, 88 bytes from offset 12 pass
    // and 89 do not.
    if (offset + count > size_) fail(endedEarly(count));
    // 262144 bytes are mapped and 262143 are read. An empty block takes the second way, so a
    // mapping of length 0 is not requested.
    if (count >= kMappedSize) return readMapped(offset, count);
    return readIntoBuffer(offset, count);
}

ByteArray InputFile::readMapped(std::int64_t offset, std::int64_t count) const {
    auto mapping = FileMapping::map(fd_, offset, static_cast<std::size_t>(count));
    if (!mapping) fail(std::strerror(errno));
    return ByteArray(std::move(mapping), static_cast<std::size_t>(count));
}

ByteArray InputFile::readIntoBuffer(std::int64_t offset, std::int64_t count) const {
    ByteArray bytes(static_cast<std::size_t>(count));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // May deliver less than asked, so the rest is requested from where it stopped: after 4096
        // of 10000 bytes, the next call asks for 5904.
        const ssize_t got = ::pread(fd_, bytes.buffer() + done, bytes.size() - done,
                                    static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        // A signal came before any byte was read, so the same request is repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(std::strerror(errno));
        // The file has shrunk since its size was taken; without this test the loop would never
        // end.
        if (got == 0) fail(endedEarly(count));
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string InputFile::endedEarly(std::int64_t count) {
    return "it ended before the expected " + std::to_string(count) + " bytes";
}

// The reason is a fragment without a full stop, since the sentence is completed here.
void InputFile::fail(const std::string& reason) const {
    throw FuzToolError("Error: Cannot read " + file_.description() + ": " + reason + ".");
}

}  // namespace tembrix::fuztool
