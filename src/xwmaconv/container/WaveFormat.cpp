/*
 * Takes the fields of a 'fmt ' body from their fixed offsets and resolves an extensible format to
 * the plain tag in its sub-format GUID.
 */
#include "xwmaconv/container/WaveFormat.h"

#include <algorithm>
#include <array>

#include "xwmaconv/container/RiffBytes.h"

namespace tembrix::xwmaconv::container {
namespace {

constexpr std::size_t kSubFormatOffset = 24;
// The tail every sub-format GUID shares that stands for a plain format tag.
constexpr std::array<std::uint8_t, 12> kSubFormatBase = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                                         0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

}  // namespace

WaveFormat readWaveFormat(std::span<const std::uint8_t> body) {
    WaveFormat format;
    format.formatTag = readU16(body, 0);
    format.channels = readU16(body, 2);
    format.sampleRate = readU32(body, 4);
    format.avgBytesPerSec = readU32(body, 8);
    format.blockAlign = readU16(body, 12);
    format.bitsPerSample = readU16(body, 14);
    return format;
}

std::uint16_t readCodecTag(std::span<const std::uint8_t> body) {
    const std::uint16_t formatTag = readU16(body, 0);
    // Below 40 bytes the GUID is not whole, so the tag stays 0xFFFE.
    if (formatTag != kFormatExtensible || body.size() < kExtensibleFormatSize) return formatTag;
    // Bytes 28 to 39 must match the shared tail; only then do bytes 24 and 25 hold a plain tag,
    // such as 0x0161.
    const auto tail = body.subspan(kSubFormatOffset + 4, kSubFormatBase.size());
    if (!std::equal(tail.begin(), tail.end(), kSubFormatBase.begin())) return formatTag;
    return readU16(body, kSubFormatOffset);
}

}  // namespace tembrix::xwmaconv::container
