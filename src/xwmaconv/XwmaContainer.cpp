/*
 * Reads and writes the RIFF structure around xWMA audio. Parsing walks the chunks from the front,
 * requires a usable 'fmt ' first, remembers a 'dpds' table and stops at 'data', whose position it
 * records without copying the bytes. Building writes the same chunks in the same order, either as
 * a header alone or as a whole file. Parse failures come back as an empty optional plus a reason
 * in `error`.
 */
#include "xwmaconv/XwmaContainer.h"

#include <cctype>

#include "xwmaconv/RiffBytes.h"

namespace tembrix::xwma {
namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kWaveFormatSize = 16;  // WAVEFORMATEX without cbSize
constexpr std::uint32_t kFmtChunkSize = 18;  // with cbSize = 0

// Makes a tag from a possibly damaged file fit for a message: unprintable bytes become '?'. The
// caller ensures that four bytes exist at `offset`.
std::string printableTag(std::span<const std::uint8_t> file, std::size_t offset) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto c = static_cast<char>(file[offset + i]);
        // The cast is required: std::isprint is undefined for negative values, which a plain char
        // above 0x7F may have.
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

// Needs at least kWaveFormatSize bytes, which parseXwma checks first. Extra bytes in a longer 'fmt
// ' body are ignored.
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

std::vector<std::uint32_t> readDpds(std::span<const std::uint8_t> body) {
    std::vector<std::uint32_t> dpds(body.size() / 4);
    for (std::size_t i = 0; i < dpds.size(); ++i) dpds[i] = readU32(body, 4 * i);
    return dpds;
}

// Reads the chunk at `offset`, which must lie wholly before `end`; returns the reason on failure.
std::string readChunk(std::span<const std::uint8_t> file, std::size_t offset, std::size_t end,
                      std::span<const std::uint8_t>& body) {
    // The caller's loop guarantees offset < end, so the subtraction cannot wrap.
    if (end - offset < kChunkHeaderSize) {
        return "truncated chunk header at offset " + std::to_string(offset);
    }
    const std::size_t size = readU32(file, offset + 4);
    const std::size_t start = offset + kChunkHeaderSize;
    // Compared with the room left rather than by adding `size` to `start`, so a huge announced
    // size cannot overflow the check.
    if (size > end - start) {
        return "chunk '" + printableTag(file, offset) + "' at offset " + std::to_string(offset) +
               " announces " + std::to_string(size) + " bytes, but only " +
               std::to_string(end - start) + " follow";
    }
    body = file.subspan(start, size);
    return {};
}

}  // namespace

std::optional<XwmaLayout> parseXwma(std::span<const std::uint8_t> file, std::string& error) {
    if (file.size() < kRiffHeaderSize || !hasTag(file, 0, "RIFF")) {
        return failWith(error, "not a RIFF file");
    }
    if (!hasTag(file, 8, "XWMA")) {
        return failWith(error, "RIFF form '" + printableTag(file, 8) + "' is not XWMA");
    }
    // The RIFF size leaves out the tag and the size field, 8 bytes together: a field of 44 means a
    // file of 52 bytes. Bytes after that end are ignored, while a file shorter than it is refused.
    const std::size_t riffEnd = std::size_t{readU32(file, 4)} + 8;
    if (riffEnd > file.size()) {
        return failWith(error, "file is truncated: its RIFF header announces " +
                                   std::to_string(riffEnd) + " bytes, but it has only " +
                                   std::to_string(file.size()));
    }
    XwmaLayout layout;
    bool haveFormat = false;
    for (std::size_t offset = kRiffHeaderSize; offset < riffEnd;) {
        std::span<const std::uint8_t> body;
        if (auto reason = readChunk(file, offset, riffEnd, body); !reason.empty()) {
            return failWith(error, std::move(reason));
        }
        if (!haveFormat) {
            // Decoders expect the format first and stop reading at the data.
            if (!hasTag(file, offset, "fmt "))
                return failWith(error, "'fmt ' is not the first chunk");
            if (body.size() < kWaveFormatSize) {
                return failWith(
                    error, "'fmt ' chunk is too small (" + std::to_string(body.size()) + " bytes)");
            }
            layout.format = readFormat(body);
            if (auto reason = checkFormat(layout.format); !reason.empty()) {
                return failWith(error, std::move(reason));
            }
            haveFormat = true;
        } else if (hasTag(file, offset, "dpds")) {
            if (body.empty()) return failWith(error, "'dpds' chunk is empty");
            if (body.size() % 4 != 0) {
                return failWith(error, "'dpds' chunk size " + std::to_string(body.size()) +
                                           " is not a multiple of 4");
            }
            // A second table before the data replaces the first. One that follows the data is not
            // seen, because parsing ends there.
            layout.dpds = readDpds(body);
        } else if (hasTag(file, offset, "data")) {
            // An offset into `file`, so the caller cuts the audio out of the same bytes it passed
            // in.
            layout.dataOffset = offset + kChunkHeaderSize;
            layout.dataSize = body.size();
            return layout;
        }
        // Chunks start at even offsets, so an odd body is followed by a pad byte its size does not
        // count: 5 bytes advance by 8 + 5 + 1 = 14. If the pad byte of the last chunk is absent,
        // the offset lands past riffEnd and the loop simply ends. Chunks of other kinds are
        // stepped over here too.
        offset += kChunkHeaderSize + body.size() + (body.size() & 1);
    }
    // haveFormat is still false only if the loop found no chunk at all, since a first chunk of
    // another kind has already failed.
    return failWith(error, haveFormat ? "no 'data' chunk" : "no 'fmt ' chunk");
}

// Writes everything up to the first data byte, 46 bytes without a table. The sizes already count
// the data and its pad byte, though neither is written here, so the caller must supply exactly
// `dataSize` bytes after it.
std::vector<std::uint8_t> buildXwmaHeader(const XwmaFormat& format,
                                          std::span<const std::uint32_t> dpds,
                                          std::size_t dataSize) {
    const std::size_t dpdsSize = 4 * dpds.size();
    const std::size_t dpdsChunkSize = dpds.empty() ? 0 : kChunkHeaderSize + dpdsSize;
    // Counts from the "XWMA" tag on. With no table and 5 data bytes: 4 + 26 + 0 + (8 + 5 + 1) =
    // 44.
    const std::size_t riffSize = 4 + (kChunkHeaderSize + kFmtChunkSize) + dpdsChunkSize +
                                 (kChunkHeaderSize + dataSize + (dataSize & 1));
    std::vector<std::uint8_t> file;
    appendTag(file, "RIFF");
    appendU32(file, static_cast<std::uint32_t>(riffSize));
    appendTag(file, "XWMA");
    appendTag(file, "fmt ");
    appendU32(file, kFmtChunkSize);
    appendU16(file, format.formatTag);
    appendU16(file, format.channels);
    appendU32(file, format.sampleRate);
    appendU32(file, format.avgBytesPerSec);
    appendU16(file, format.blockAlign);
    appendU16(file, format.bitsPerSample);
    // This is cbSize, which brings the 16 format bytes to the 18 announced by kFmtChunkSize.
    appendU16(file, 0);
    // Decoders reject an empty table, so a file without entries has no 'dpds' chunk.
    if (!dpds.empty()) {
        appendTag(file, "dpds");
        appendU32(file, static_cast<std::uint32_t>(dpdsSize));
        for (const std::uint32_t entry : dpds) appendU32(file, entry);
    }
    appendTag(file, "data");
    appendU32(file, static_cast<std::uint32_t>(dataSize));
    return file;
}

std::vector<std::uint8_t> buildXwmaFile(const XwmaFormat& format,
                                        std::span<const std::uint32_t> dpds,
                                        std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> file = buildXwmaHeader(format, dpds, data.size());
    file.insert(file.end(), data.begin(), data.end());
    // The pad byte that the RIFF size in the header already includes; the 'data' size leaves it
    // out.
    if (data.size() % 2 != 0) file.push_back(0);
    return file;
}

}  // namespace tembrix::xwma
