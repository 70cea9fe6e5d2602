#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace tembrix::xwmaconv::container {

inline constexpr std::size_t kPcm16WavHeaderSize = 44;

// The most PCM bytes a WAV file can hold: the RIFF size field counts them plus the header.
inline constexpr std::uint64_t kMaxPcm16WavDataBytes =
    std::numeric_limits<std::uint32_t>::max() - (kPcm16WavHeaderSize - 8);

// The 44-byte header of a 16-bit PCM WAV file (16-byte 'fmt ', then the 'data' chunk header)
// whose data chunk holds `frameCount` interleaved frames. The caller keeps the data within
// kMaxPcm16WavDataBytes.
std::vector<std::uint8_t> buildPcm16WavHeader(std::uint16_t channels, std::uint32_t sampleRate,
                                              std::uint32_t frameCount);

}  // namespace tembrix::xwmaconv::container
