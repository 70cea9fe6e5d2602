#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tembrix::xwmaconv::container {

inline constexpr std::uint16_t kFormatPcm = 0x0001;
inline constexpr std::uint16_t kFormatFloat = 0x0003;
inline constexpr std::uint16_t kFormatWmaV2 = 0x0161;
inline constexpr std::uint16_t kFormatWmaPro = 0x0162;
inline constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// A 'fmt ' chunk up to and with the bits per sample; an extensible one with its sub-format.
inline constexpr std::size_t kWaveFormatSize = 16;
inline constexpr std::size_t kExtensibleFormatSize = 40;

// The fields of a 'fmt ' chunk (WAVEFORMATEX without its extradata) that xWMA and WAV files
// share: the container, the input and the check read them the same way.
struct WaveFormat {
    std::uint16_t formatTag = kFormatWmaV2;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 16;
};

// Reads the fields from a 'fmt ' chunk's body of at least kWaveFormatSize bytes.
WaveFormat readWaveFormat(std::span<const std::uint8_t> body);

// The codec of a 'fmt ' chunk's body: its format tag, or for an extensible format the
// sub-format, where its GUID stands for a plain format tag.
std::uint16_t readCodecTag(std::span<const std::uint8_t> body);

}  // namespace tembrix::xwmaconv::container
