#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tembrix::xwmaconv::container {

// How much of a WAV file's data FFmpeg looks at to tell whether its 16-bit PCM is really MP3
// or ADTS AAC: four packets of at most 4 KiB.
inline constexpr std::size_t kFrameSyncWindow = 16384;

// Whether FFmpeg's WAV reader could take these first bytes of 16-bit PCM data for MP3 or ADTS
// AAC. It does so only on a run of frames from the first byte that is not zero (MP3) or from
// the very first (AAC), and both kinds of frame start with 11 set bits; data whose first
// non-zero byte starts no such sync is PCM for certain.
bool mayStartCompressedFrames(std::span<const std::uint8_t> dataStart);

}  // namespace tembrix::xwmaconv::container
