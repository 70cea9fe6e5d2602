#include "xwmaconv/check/CheckWav.h"

#include <array>
#include <vector>

#include "checkreport/ProblemCode.h"
#include "xwmaconv/check/CodecName.h"
#include "xwmaconv/container/RiffBytes.h"

namespace tembrix::xwmaconv {
namespace {

constexpr std::int64_t kRiffHeaderSize = 12;
constexpr std::int64_t kChunkHeaderSize = 8;
constexpr std::size_t kPlainFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
constexpr std::size_t kSubFormatOffset = 24;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

struct WavHeader {
    std::uint16_t codec = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    std::int64_t dataSize = -1;  // none found yet
    bool sizesFit = true;
};

void readFormat(const container::FileInput& file, std::int64_t start, std::uint32_t size,
                WavHeader& header) {
    std::vector<std::uint8_t> body(std::min<std::size_t>(size, kExtensibleFormatSize));
    if (body.size() < kPlainFormatSize || !file.readAt(start, body.data(), body.size())) return;
    header.codec = container::readU16(body, 0);
    header.channels = container::readU16(body, 2);
    header.sampleRate = container::readU32(body, 4);
    header.blockAlign = container::readU16(body, 12);
    header.bits = container::readU16(body, 14);
    // An extensible format names its codec by the first two bytes of its sub-format.
    if (header.codec == kFormatExtensible && body.size() == kExtensibleFormatSize)
        header.codec = container::readU16(body, kSubFormatOffset);
}

// Walks the chunks up to the data chunk, noting whether every size fits the file.
WavHeader readHeader(const container::FileInput& file) {
    WavHeader header;
    std::array<std::uint8_t, kRiffHeaderSize> riff{};
    if (!file.readAt(0, riff.data(), riff.size())) return header;
    const std::int64_t riffEnd = std::int64_t{container::readU32(riff, 4)} + 8;
    header.sizesFit = riffEnd <= file.size();
    const std::int64_t end = std::min(riffEnd, file.size());
    for (std::int64_t offset = kRiffHeaderSize; offset + kChunkHeaderSize <= end;) {
        std::array<std::uint8_t, kChunkHeaderSize> chunk{};
        if (!file.readAt(offset, chunk.data(), chunk.size())) break;
        const std::uint32_t size = container::readU32(chunk, 4);
        const std::int64_t start = offset + kChunkHeaderSize;
        const bool fits = start + std::int64_t{size} <= end;
        if (container::hasTag(chunk, 0, "fmt ")) readFormat(file, start, size, header);
        if (container::hasTag(chunk, 0, "data")) {
            header.dataSize = fits ? size : end - start;
            header.sizesFit = header.sizesFit && fits;
            return header;
        }
        if (!fits) header.sizesFit = false;
        offset = start + size + (size & 1);
    }
    return header;
}

}  // namespace

void checkWav(const container::FileInput& file, checkreport::FileReport& report) {
    const WavHeader header = readHeader(file);
    if (header.channels == 0 || header.sampleRate == 0 || header.blockAlign == 0 ||
        header.dataSize < 0) {
        report.problems.emplace_back(checkreport::problem::kWavBadHeader);
        return;
    }
    report.codec = codecName(header.codec);
    report.sampleRate = header.sampleRate;
    report.channels = header.channels;
    report.bits = header.bits;
    const double seconds = static_cast<double>(header.dataSize / header.blockAlign) /
                           static_cast<double>(header.sampleRate);
    report.seconds = seconds;
    report.bitRate = header.sampleRate * header.blockAlign * 8u;
    if (header.codec != 0x0001 || header.bits != 16)
        report.problems.emplace_back(checkreport::problem::kWavNotPcm16);
    if (!header.sizesFit) report.problems.emplace_back(checkreport::problem::kWavSizeMismatch);
}

}  // namespace tembrix::xwmaconv
