#include "xwmaconv/container/XwmaContainer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "xwmaconv/container/RiffBytes.h"

namespace tembrix::xwmaconv::container {
namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kWaveFormatSize = 16;  // WAVEFORMATEX without cbSize
constexpr std::uint32_t kFmtChunkSize = 18;  // with cbSize = 0

constexpr std::size_t kExtensibleFormatSize = 40;  // with cbSize, mask and sub-format
constexpr std::size_t kSubFormatOffset = 24;
// The tail every sub-format GUID shares that stands for a plain format tag.
constexpr std::array<std::uint8_t, 12> kSubFormatBase = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                                         0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::string printableTag(std::span<const std::uint8_t> bytes) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto c = static_cast<char>(bytes[i]);
        tag += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    }
    return tag;
}

std::optional<XwmaLayout> failWith(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

// Values every decoder needs: a zero here can only mean a damaged header.
std::string checkFormat(const XwmaFormat& format) {
    if (format.channels == 0) return "the format announces 0 channels";
    if (format.sampleRate == 0) return "the format announces a sample rate of 0";
    if (format.avgBytesPerSec == 0) return "the format announces a bit rate of 0";
    if (format.blockAlign == 0) return "the format announces a packet size (block align) of 0";
    if (format.bitsPerSample == 0) return "the format announces 0 bits per sample";
    return {};
}

XwmaFormat readFormat(std::span<const std::uint8_t> body) {
    XwmaFormat format;
    format.formatTag = readU16(body, 0);
    format.channels = readU16(body, 2);
    format.sampleRate = readU32(body, 4);
    format.avgBytesPerSec = readU32(body, 8);
    format.blockAlign = readU16(body, 12);
    format.bitsPerSample = readU16(body, 14);
    return format;
}

// An extensible format names its codec by a GUID; one built on a format tag stands for it.
std::uint16_t readCodecTag(std::span<const std::uint8_t> body, std::uint16_t formatTag) {
    if (formatTag != kFormatExtensible || body.size() < kExtensibleFormatSize) return formatTag;
    const auto tail = body.subspan(kSubFormatOffset + 4, kSubFormatBase.size());
    if (!std::equal(tail.begin(), tail.end(), kSubFormatBase.begin())) return formatTag;
    return readU16(body, kSubFormatOffset);
}

std::vector<std::uint32_t> readDpds(std::span<const std::uint8_t> body) {
    std::vector<std::uint32_t> dpds(body.size() / 4);
    for (std::size_t i = 0; i < dpds.size(); ++i) dpds[i] = readU32(body, 4 * i);
    return dpds;
}

// A chunk's tag and size, checked to lie wholly before the end of the RIFF form.
struct Chunk {
    std::array<std::uint8_t, kChunkHeaderSize> header{};
    std::size_t size = 0;
    std::size_t start = 0;  // of the body

    bool is(std::string_view tag) const { return hasTag(header, 0, tag); }
};

// Reads the chunk header at `offset`; returns the reason on failure.
std::string readChunk(const ReadBytes& read, std::size_t offset, std::size_t end, Chunk& chunk) {
    if (end - offset < kChunkHeaderSize || !read(offset, chunk.header)) {
        return "truncated chunk header at offset " + std::to_string(offset);
    }
    chunk.size = readU32(chunk.header, 4);
    chunk.start = offset + kChunkHeaderSize;
    if (chunk.size > end - chunk.start) {
        return "chunk '" + printableTag(chunk.header) + "' at offset " + std::to_string(offset) +
               " announces " + std::to_string(chunk.size) + " bytes, but only " +
               std::to_string(end - chunk.start) + " follow";
    }
    return {};
}

// Reads at most `limit` bytes of the chunk's body: no header field sizes more than that.
std::string readBody(const ReadBytes& read, const Chunk& chunk, std::size_t limit,
                     std::vector<std::uint8_t>& body) {
    body.resize(std::min(chunk.size, limit));
    if (!read(chunk.start, body)) {
        return "the file ends inside chunk '" + printableTag(chunk.header) + "'";
    }
    return {};
}

std::string readFormatChunk(const ReadBytes& read, const Chunk& chunk, XwmaLayout& layout) {
    // Decoders expect the format first and stop reading at the data.
    if (!chunk.is("fmt ")) return "'fmt ' is not the first chunk";
    if (chunk.size < kWaveFormatSize) {
        return "'fmt ' chunk is too small (" + std::to_string(chunk.size) + " bytes)";
    }
    std::vector<std::uint8_t> body;
    if (auto reason = readBody(read, chunk, kExtensibleFormatSize, body); !reason.empty())
        return reason;
    layout.format = readFormat(body);
    layout.codecTag = readCodecTag(body, layout.format.formatTag);
    return checkFormat(layout.format);
}

std::string readDpdsChunk(const ReadBytes& read, const Chunk& chunk, XwmaLayout& layout) {
    if (chunk.size == 0) return "'dpds' chunk is empty";
    if (chunk.size % 4 != 0) {
        return "'dpds' chunk size " + std::to_string(chunk.size) + " is not a multiple of 4";
    }
    // Bounded by the bytes the file really holds, which readChunk() has checked.
    std::vector<std::uint8_t> body;
    if (auto reason = readBody(read, chunk, chunk.size, body); !reason.empty()) return reason;
    layout.dpds = readDpds(body);
    return {};
}

// Writes little-endian fields one after the other into a buffer of the final size.
class FieldWriter {
  public:
    explicit FieldWriter(std::vector<std::uint8_t>& file) : file_(file) {}

    void tag(std::string_view tag) {
        for (const char c : tag) file_[at_++] = static_cast<std::uint8_t>(c);
    }
    void u16(std::uint16_t value) { little(value, 2); }
    void u32(std::uint32_t value) { little(value, 4); }

  private:
    void little(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) file_[at_++] = static_cast<std::uint8_t>(value >> (8 * i));
    }

    std::vector<std::uint8_t>& file_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<XwmaLayout> parseXwma(std::uint64_t size, const ReadBytes& read, std::string& error) {
    std::array<std::uint8_t, kRiffHeaderSize> riff{};
    if (size < kRiffHeaderSize || !read(0, riff) || !hasTag(riff, 0, "RIFF")) {
        return failWith(error, "not a RIFF file");
    }
    if (!hasTag(riff, 8, "XWMA")) {
        return failWith(error,
                        "RIFF form '" + printableTag(std::span(riff).subspan(8)) + "' is not XWMA");
    }
    const std::size_t riffEnd = std::size_t{readU32(riff, 4)} + 8;
    if (riffEnd > size) {
        return failWith(error, "file is truncated: its RIFF header announces " +
                                   std::to_string(riffEnd) + " bytes, but it has only " +
                                   std::to_string(size));
    }
    XwmaLayout layout;
    layout.riffEnd = riffEnd;
    bool haveFormat = false;
    for (std::size_t offset = kRiffHeaderSize; offset < riffEnd;) {
        Chunk chunk;
        std::string reason = readChunk(read, offset, riffEnd, chunk);
        if (reason.empty() && !haveFormat) {
            reason = readFormatChunk(read, chunk, layout);
            haveFormat = true;
        } else if (reason.empty() && chunk.is("dpds")) {
            reason = readDpdsChunk(read, chunk, layout);
        } else if (reason.empty() && chunk.is("data")) {
            layout.dataOffset = chunk.start;
            layout.dataSize = chunk.size;
            return layout;
        }
        if (!reason.empty()) return failWith(error, std::move(reason));
        offset = chunk.start + chunk.size + (chunk.size & 1);
    }
    return failWith(error, haveFormat ? "no 'data' chunk" : "no 'fmt ' chunk");
}

std::optional<XwmaLayout> parseXwma(std::span<const std::uint8_t> file, std::string& error) {
    const ReadBytes read = [file](std::uint64_t offset, std::span<std::uint8_t> into) {
        if (offset > file.size() || into.size() > file.size() - offset) return false;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
        return true;
    };
    return parseXwma(file.size(), read, error);
}

std::vector<std::uint8_t> buildXwmaHeader(const XwmaFormat& format,
                                          std::span<const std::uint32_t> dpds,
                                          std::size_t dataSize) {
    const std::size_t dpdsSize = 4 * dpds.size();
    const std::size_t dpdsChunkSize = dpds.empty() ? 0 : kChunkHeaderSize + dpdsSize;
    const std::size_t headerSize =
        12 + (kChunkHeaderSize + kFmtChunkSize) + dpdsChunkSize + kChunkHeaderSize;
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

std::vector<std::uint8_t> buildXwmaFile(const XwmaFormat& format,
                                        std::span<const std::uint32_t> dpds,
                                        std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> file = buildXwmaHeader(format, dpds, data.size());
    const std::size_t headerSize = file.size();
    // Sized once; the pad byte of an odd-sized block is already zero.
    file.resize(headerSize + data.size() + (data.size() & 1));
    std::copy(data.begin(), data.end(), file.begin() + static_cast<std::ptrdiff_t>(headerSize));
    return file;
}

}  // namespace tembrix::xwmaconv::container
