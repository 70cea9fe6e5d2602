/*
 * Turns the headers of a RIFF/XWMA source into a layout, and builds such headers anew. Parsing
 * walks the chunks in file order: the first must be the format, a 'dpds' table counts if it comes
 * before the data, and the 'data' chunk ends the walk. The checking and reading helpers return an
 * empty string for success and a reason otherwise, and parseXwma passes the first reason on as its
 * error. Building computes the sizes first and then fills the buffer from front to back.
 */
#include "xwmaconv/container/XwmaContainer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "xwmaconv/container/RiffBytes.h"

namespace tembrix::xwmaconv::container {
namespace {

// The 16 bytes of fields plus the 2 bytes of cbSize.
constexpr std::uint32_t kFmtChunkSize = 18;  // with cbSize = 0

std::string printableTag(std::span<const std::uint8_t> bytes) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto c = static_cast<char>(bytes[i]);
        // isprint is undefined for negative values other than EOF, which a signed char gives from
        // 0x80 up; hence the cast.
        tag += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    }
    return tag;
}

std::optional<XwmaLayout> failWith(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

// Values every decoder needs: a zero here can only mean a damaged header.
std::string checkFormat(const WaveFormat& format) {
    if (format.channels == 0) return "the format announces 0 channels";
    if (format.sampleRate == 0) return "the format announces a sample rate of 0";
    if (format.avgBytesPerSec == 0) return "the format announces a bit rate of 0";
    if (format.blockAlign == 0) return "the format announces a packet size (block align) of 0";
    if (format.bitsPerSample == 0) return "the format announces 0 bits per sample";
    return {};
}

// Relies on readDpdsChunk having refused sizes that are not a multiple of 4: 12 bytes make 3
// entries.
std::vector<std::uint32_t> readDpds(std::span<const std::uint8_t> body) {
    std::vector<std::uint32_t> dpds(body.size() / 4);
    for (std::size_t i = 0; i < dpds.size(); ++i) dpds[i] = readU32(body, 4 * i);
    return dpds;
}

// Why the chunk the walk stopped at, or found at `offset`, cannot be read.
std::string chunkFault(std::uint64_t offset, const std::optional<RiffChunk>& chunk,
                       std::uint64_t end) {
    // This test comes first because the lines below dereference the chunk.
    if (!chunk) return "truncated chunk header at offset " + std::to_string(offset);
    if (chunk->fits) return {};
    return "chunk '" + printableTag(chunk->header) + "' at offset " + std::to_string(offset) +
           " announces " + std::to_string(chunk->size) + " bytes, but only " +
           std::to_string(end - chunk->start) + " follow";
}

// Reads at most `limit` bytes of the chunk's body: no header field sizes more than that.
std::string readBody(const ReadBytes& read, const RiffChunk& chunk, std::size_t limit,
                     std::vector<std::uint8_t>& body) {
    body.resize(std::min<std::size_t>(chunk.size, limit));
    if (!read(chunk.start, body)) {
        return "the file ends inside chunk '" + printableTag(chunk.header) + "'";
    }
    return {};
}

std::string readFormatChunk(const ReadBytes& read, const RiffChunk& chunk, XwmaLayout& layout) {
    // Decoders expect the format first and stop reading at the data.
    if (!chunk.is("fmt ")) return "'fmt ' is not the first chunk";
    if (chunk.size < kWaveFormatSize) {
        return "'fmt ' chunk is too small (" + std::to_string(chunk.size) + " bytes)";
    }
    std::vector<std::uint8_t> body;
    // The size check above guarantees the 16 bytes readWaveFormat needs. Of a longer chunk at most
    // 40 bytes are read, just enough for the sub-format GUID.
    if (auto reason = readBody(read, chunk, kExtensibleFormatSize, body); !reason.empty())
        return reason;
    layout.format = readWaveFormat(body);
    layout.codecTag = readCodecTag(body);
    return checkFormat(layout.format);
}

std::string readDpdsChunk(const ReadBytes& read, const RiffChunk& chunk, XwmaLayout& layout) {
    if (chunk.size == 0) return "'dpds' chunk is empty";
    if (chunk.size % 4 != 0) {
        return "'dpds' chunk size " + std::to_string(chunk.size) + " is not a multiple of 4";
    }
    // Bounded by the bytes the file really holds, which the walk has checked.
    std::vector<std::uint8_t> body;
    if (auto reason = readBody(read, chunk, chunk.size, body); !reason.empty()) return reason;
    layout.dpds = readDpds(body);
    return {};
}

// Writes little-endian fields one after the other into a buffer of the final size.
class FieldWriter {
  public:
    // Keeps a reference to the buffer and does not check bounds, so the fields written must add up
    // to no more than its size.
    explicit FieldWriter(std::vector<std::uint8_t>& file) : file_(file) {}

    void tag(std::string_view tag) {
        for (const char c : tag) file_[at_++] = static_cast<std::uint8_t>(c);
    }
    void u16(std::uint16_t value) { little(value, 2); }
    void u32(std::uint32_t value) { little(value, 4); }

  private:
    void little(std::uint32_t value, int count) {
        // Lowest byte first: 0x0161 written as two bytes becomes 61 01.
        for (int i = 0; i < count; ++i) file_[at_++] = static_cast<std::uint8_t>(value >> (8 * i));
    }

    std::vector<std::uint8_t>& file_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<XwmaLayout> parseXwma(std::uint64_t size, const ReadBytes& read, std::string& error) {
    // The size is tested first, so a source under 12 bytes is not read at all.
    const auto riff = size < kRiffHeaderSize ? std::nullopt : readRiffHeader(read);
    if (!riff) return failWith(error, "not a RIFF file");
    if (!riff->is("XWMA"))
        return failWith(error, "RIFF form '" + printableTag(riff->form) + "' is not XWMA");
    // Only a file shorter than its announced end fails. A longer one passes, and the walk stops at
    // the announced end.
    if (riff->end > size) {
        return failWith(error, "file is truncated: its RIFF header announces " +
                                   std::to_string(riff->end) + " bytes, but it has only " +
                                   std::to_string(size));
    }
    XwmaLayout layout;
    layout.riffEnd = riff->end;
    bool haveFormat = false;
    for (RiffWalker walker(read, riff->end); !walker.atEnd();) {
        // Taken before next(), which moves the walker past the chunk that an error message has to
        // place.
        const std::uint64_t offset = walker.offset();
        const auto chunk = walker.next();
        std::string reason = chunkFault(offset, chunk, riff->end);
        // Whatever chunk comes first goes to readFormatChunk, which refuses anything but 'fmt '.
        // Later chunks of other kinds, even a second 'fmt ', match no branch and are skipped, but
        // they still have to fit.
        if (reason.empty() && !haveFormat) {
            reason = readFormatChunk(read, *chunk, layout);
            haveFormat = true;
        } else if (reason.empty() && chunk->is("dpds")) {
            reason = readDpdsChunk(read, *chunk, layout);
        } else if (reason.empty() && chunk->is("data")) {
            // Returning here leaves later chunks unread, so a 'dpds' after the data has no effect.
            layout.dataOffset = chunk->start;
            layout.dataSize = chunk->size;
            return layout;
        }
        if (!reason.empty()) return failWith(error, std::move(reason));
    }
    // Reached when the walk runs out without finding data. The pad byte of an odd last chunk may
    // put the offset one past the end, which atEnd() also accepts.
    return failWith(error, haveFormat ? "no 'data' chunk" : "no 'fmt ' chunk");
}

std::vector<std::uint8_t> buildXwmaHeader(const WaveFormat& format,
                                          std::span<const std::uint32_t> dpds,
                                          std::size_t dataSize) {
    const std::size_t dpdsSize = 4 * dpds.size();
    const std::size_t dpdsChunkSize = dpds.empty() ? 0 : kChunkHeaderSize + dpdsSize;
    // With 3 entries the table chunk takes 8 + 12 = 20 bytes and the header 12 + 26 + 20 + 8 = 66.
    const std::size_t headerSize =
        kRiffHeaderSize + (kChunkHeaderSize + kFmtChunkSize) + dpdsChunkSize + kChunkHeaderSize;
    // The RIFF size leaves out its own first 8 bytes but counts the pad byte of odd data: a
    // 66-byte header and 101 data bytes give 58 + 101 + 1 = 160. The 'data' size below stays at
    // 101.
    const std::size_t riffSize = headerSize - 8 + dataSize + (dataSize & 1);
    // The header is sized first and filled in place: growing it by inserts makes GCC 12 at -O3
    // see a copy into an empty region and refuse to build.
    std::vector<std::uint8_t> file(headerSize);
    FieldWriter out(file);
    out.tag("RIFF");
    out.u32(static_cast<std::uint32_t>(riffSize));
    out.tag("XWMA");
    out.tag("fmt ");
    out.u32(kFmtChunkSize);
    out.u16(format.formatTag);
    out.u16(format.channels);
    out.u32(format.sampleRate);
    out.u32(format.avgBytesPerSec);
    out.u16(format.blockAlign);
    out.u16(format.bitsPerSample);
    // cbSize: no extra format bytes follow.
    out.u16(0);
    // Decoders reject an empty table, so a file without entries has no 'dpds' chunk.
    if (!dpds.empty()) {
        out.tag("dpds");
        out.u32(static_cast<std::uint32_t>(dpdsSize));
        for (const std::uint32_t entry : dpds) out.u32(entry);
    }
    out.tag("data");
    out.u32(static_cast<std::uint32_t>(dataSize));
    return file;
}

}  // namespace tembrix::xwmaconv::container
