/*
 * Opens one input, refuses what the format cannot hold, and hands out ranges of its bytes. read()
 * chooses between a mapping and a buffer by size, while copy() takes the buffer whatever the size;
 * both first hold the range against the size noted at opening.
 */
#include "fuztool/InputFile.h"

#include "fuzformat/FuzLayout.h"
#include "fuztool/FuzToolError.h"
#include "platform/FileMapping.h"
#include "platform/Utf8Path.h"

namespace tembrix::fuztool {
namespace {

// Blocks from this size on are mapped rather than copied into a buffer of their own.
constexpr std::int64_t kMappedSize = 256 * 1024;

}  // namespace

// Keeps a reference to `file` for its error messages, so the FileReference must outlive this
// object.
InputFile::InputFile(const FileReference& file) : file_(file) {
    if (const auto error = input_.open(platform::pathFromUtf8(file.fullName())))
        fail(error.message());
    if (!input_.isRegular()) fail("it is not a regular file");
    size_ = input_.size();
    // A file of 2147483647 bytes passes and one of 2147483648 is refused, so any length within an
    // open input fits a signed 32-bit field.
    if (size_ >= fuzformat::kSizeLimit)
        throw FuzToolError("Error: " + file.description() + " is " + std::to_string(size_) +
                           " bytes long; the format only holds files smaller than 2 GiB.");
}

InputFile::~InputFile() = default;

ByteArray InputFile::read(std::int64_t offset, std::int64_t count) const {
    if (offset + count > size_) fail(endedEarly(count));
    // 262144 bytes are mapped, 262143 are copied.
    if (count >= kMappedSize) return readMapped(offset, count);
    return readIntoBuffer(offset, count);
}

ByteArray InputFile::copy(std::int64_t offset, std::int64_t count) const {
    if (offset + count > size_) fail(endedEarly(count));
    return readIntoBuffer(offset, count);
}

ByteArray InputFile::readMapped(std::int64_t offset, std::int64_t count) const {
    std::error_code error;
    auto mapping =
        platform::FileMapping::map(input_, offset, static_cast<std::size_t>(count), error);
    if (!mapping) fail(error.message());
    return ByteArray(std::move(mapping), static_cast<std::size_t>(count));
}

ByteArray InputFile::readIntoBuffer(std::int64_t offset, std::int64_t count) const {
    ByteArray bytes(static_cast<std::size_t>(count));
    std::size_t done = 0;
    // One read may deliver fewer bytes than asked for, so the loop goes on from `done` until the
    // uninitialised buffer is full. A count of 0 skips it and gives an empty array.
    while (done < bytes.size()) {
        std::size_t got = 0;
        const auto error = input_.readAt(offset + static_cast<std::int64_t>(done),
                                         bytes.buffer() + done, bytes.size() - done, got);
        if (error) fail(error.message());
        // No bytes and no error means the file became shorter after its size was taken; without
        // this check the loop would not end.
        if (got == 0) fail(endedEarly(count));
        done += got;
    }
    return bytes;
}

std::string InputFile::endedEarly(std::int64_t count) {
    return "it ended before the expected " + std::to_string(count) + " bytes";
}

void InputFile::fail(const std::string& reason) const {
    throw FuzToolError("Error: Cannot read " + file_.description() + ": " + reason + ".");
}

}  // namespace tembrix::fuztool
