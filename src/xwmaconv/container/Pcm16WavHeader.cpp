/*
 * Assembles a WAV header field by field, in file order, through the append helpers of RiffBytes.h.
 * The byte counts are all derived from the channel and frame counts.
 */
#include "xwmaconv/container/Pcm16WavHeader.h"

#include "xwmaconv/container/RiffBytes.h"

namespace tembrix::xwmaconv::container {

std::vector<std::uint8_t> buildPcm16WavHeader(std::uint16_t channels, std::uint32_t sampleRate,
                                              std::uint32_t frameCount) {
    constexpr std::uint16_t kFormatPcm = 1;
    constexpr std::uint16_t kBitsPerSample = 16;
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    // 1000 stereo frames at 4 bytes each give 4000. A frame is an even number of bytes, so the
    // data chunk needs no pad byte.
    const auto dataSize = static_cast<std::uint32_t>(std::uint64_t{frameCount} * blockAlign);
    std::vector<std::uint8_t> header;
    header.reserve(kPcm16WavHeaderSize);
    appendTag(header, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size: 36 + 4000 = 4036 for that example.
    appendU32(header, static_cast<std::uint32_t>(kPcm16WavHeaderSize - 8 + dataSize));
    appendTag(header, "WAVE");
    appendTag(header, "fmt ");
    appendU32(header, 16);
    appendU16(header, kFormatPcm);
    appendU16(header, channels);
    appendU32(header, sampleRate);
    appendU32(header, sampleRate * blockAlign);
    appendU16(header, blockAlign);
    appendU16(header, kBitsPerSample);
    appendTag(header, "data");
    appendU32(header, dataSize);
    return header;
}

}  // namespace tembrix::xwmaconv::container
