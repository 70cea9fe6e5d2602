/*
 * Reads a file in pieces and presents it to FFmpeg as a seekable stream. There are two views:
 * readAt() sees the file up to size_, while the demuxer's view puts header_ in front of the bytes
 * from replaced_ on. io() connects that view to FFmpeg through the read and seek callbacks, which
 * share position_. Limits and a replaced start should be set before a demuxer begins reading, as
 * neither call resets that position.
 */
#include "xwmaconv/container/FileInput.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>

namespace tembrix::xwmaconv::container {
namespace {

// Room for four of the WAV reader's 4 KiB packets, as many as one of its reads takes. Each
// 4 KiB more is another page to fault in, at start-up, for no fewer reads that count.
constexpr int kIoBufferSize = 16 * 1024;

[[noreturn]] void throwSystemError(const char* what, std::error_code error) {
    throw std::runtime_error(std::string(what) + ": " + error.message());
}

}  // namespace

FileInput::FileInput(const std::filesystem::path& file) {
    if (const auto error = file_.open(file)) throwSystemError("cannot read the file", error);
    if (!file_.isRegular()) throw std::runtime_error("not a regular file");
    size_ = file_.size();
}

FileInput::~FileInput() {
    // The context does not free its buffer, and FFmpeg may have swapped it for another, so the
    // current pointer is the one to free.
    if (io_ != nullptr) av_freep(&io_->buffer);
    avio_context_free(&io_);
}

// Can only shrink the input. Call it before replaceStart(), which clamps `replaced` to the size
// set here.
void FileInput::limitTo(std::int64_t end) {
    size_ = std::clamp<std::int64_t>(end, 0, size_);
}

void FileInput::replaceStart(std::vector<std::uint8_t> header, std::int64_t replaced) {
    header_ = std::move(header);
    replaced_ = std::clamp<std::int64_t>(replaced, 0, size_);
}

std::int64_t FileInput::viewSize() const {
    return static_cast<std::int64_t>(header_.size()) + size_ - replaced_;
}

// With a 100-byte header replacing 44 bytes, 30 bytes at offset 90 are 10 from the header and 20
// from file offset 44.
bool FileInput::readView(std::int64_t offset, std::uint8_t* buffer, std::size_t count) const {
    const auto headerSize = static_cast<std::int64_t>(header_.size());
    if (offset < headerSize) {
        const auto fromHeader =
            std::min<std::size_t>(count, static_cast<std::size_t>(headerSize - offset));
        std::copy_n(header_.begin() + offset, fromHeader, buffer);
        offset += static_cast<std::int64_t>(fromHeader);
        buffer += fromHeader;
        count -= fromHeader;
    }
    return count == 0 || readAt(replaced_ + offset - headerSize, buffer, count);
}

bool FileInput::readAt(std::int64_t offset, void* buffer, std::size_t count) const {
    // Subtracting, once offset is known to be within size_, avoids the overflow that offset +
    // count could cause.
    if (offset < 0 || offset > size_ || count > static_cast<std::uint64_t>(size_ - offset))
        return false;
    auto* bytes = static_cast<char*>(buffer);
    while (count > 0) {
        std::size_t got = 0;
        if (const auto error = file_.readAt(offset, bytes, count, got))
            throwSystemError("cannot read the file", error);
        // The file can have shrunk since it was opened; without this the loop would never end.
        if (got == 0) return false;
        bytes += got;
        offset += static_cast<std::int64_t>(got);
        count -= got;
    }
    return true;
}

AVIOContext* FileInput::io() {
    if (io_ != nullptr) return io_;
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    if (buffer == nullptr) throw std::bad_alloc();
    io_ = avio_alloc_context(buffer, kIoBufferSize, 0, this, read, nullptr, seek);
    if (io_ == nullptr) {
        // The context takes over the buffer only once it exists, so a failed allocation must free
        // it here.
        av_free(buffer);
        throw std::bad_alloc();
    }
    return io_;
}

int FileInput::read(void* opaque, std::uint8_t* buffer, int size) {
    auto& input = *static_cast<FileInput*>(opaque);
    // seek() keeps position_ within the view, so the difference is not negative.
    const auto count =
        static_cast<std::size_t>(std::min<std::int64_t>(size, input.viewSize() - input.position_));
    try {
        if (count == 0 || !input.readView(input.position_, buffer, count)) return AVERROR_EOF;
    } catch (const std::runtime_error& error) {
        input.readFailure_ = error.what();
        return AVERROR(EIO);  // an exception must not unwind through FFmpeg
    }
    input.position_ += static_cast<std::int64_t>(count);
    return static_cast<int>(count);
}

std::int64_t FileInput::seek(void* opaque, std::int64_t offset, int whence) {
    auto& input = *static_cast<FileInput*>(opaque);
    const std::int64_t size = input.viewSize();
    // A size query, not a move: position_ stays as it is.
    if (whence == AVSEEK_SIZE) return size;
    const int mode = whence & ~AVSEEK_FORCE;
    const std::int64_t base = mode == SEEK_CUR ? input.position_ : mode == SEEK_END ? size : 0;
    const std::int64_t target = base + offset;
    // The end itself is a valid target; the next read there reports end of file.
    if (target < 0 || target > size) return AVERROR(EINVAL);
    input.position_ = target;
    return target;
}

}  // namespace tembrix::xwmaconv::container
