/*
 * Reads RIFF and chunk headers through a read function; the walk steps from header to header and
 * leaves the bodies unread.
 */
#include "xwmaconv/container/RiffChunks.h"

#include "xwmaconv/container/RiffBytes.h"

namespace tembrix::xwmaconv::container {

ReadBytes readerOf(const FileInput& file, std::int64_t base) {
    // The returned function holds a reference to `file`, which must outlive it.
    return [&file, base](std::uint64_t offset, std::span<std::uint8_t> into) {
        return file.readAt(base + static_cast<std::int64_t>(offset), into.data(), into.size());
    };
}

bool RiffHeader::is(std::string_view tag) const {
    return hasTag(form, 0, tag);
}

std::optional<RiffHeader> readRiffHeader(const ReadBytes& read) {
    std::array<std::uint8_t, kRiffHeaderSize> bytes{};
    if (!read(0, bytes) || !hasTag(bytes, 0, "RIFF")) return std::nullopt;
    RiffHeader header;
    std::copy_n(bytes.begin() + 8, header.form.size(), header.form.begin());
    // The size field leaves out the tag and itself: 36 there gives an end of 44.
    header.end = std::uint64_t{readU32(bytes, 4)} + 8;
    return header;
}

bool RiffChunk::is(std::string_view tag) const {
    return hasTag(header, 0, tag);
}

std::optional<RiffChunk> RiffWalker::next() {
    RiffChunk chunk;
    // Comparing first keeps the unsigned subtraction from wrapping after a chunk that ran past the
    // end.
    if (end_ < offset_ || end_ - offset_ < kChunkHeaderSize || !read_(offset_, chunk.header))
        return std::nullopt;
    chunk.size = readU32(chunk.header, 4);
    chunk.start = offset_ + kChunkHeaderSize;
    chunk.fits = chunk.size <= end_ - chunk.start;
    offset_ = chunk.start + chunk.size + (chunk.size & 1);
    return chunk;
}

}  // namespace tembrix::xwmaconv::container
