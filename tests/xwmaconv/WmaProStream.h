#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tembrix::xwmaconv::testing {

inline constexpr int kProChannels = 6;
inline constexpr int kProPacketSize = 64;
inline constexpr std::uint32_t kProFrameLength = 2048;  // samples per frame at 48000 Hz

// A 5.1 WMA Pro stream of `packets` silent frames, one per packet, written bit by bit: FFmpeg
// has no WMA Pro encoder.
std::vector<std::uint8_t> silentWmaPro(int packets);

// An xWMA file of silentWmaPro() at 48000 Hz, announced with its own format tag or, when
// `extensible`, as an extensible format.
std::string wmaProFile(int packets, bool extensible);

}  // namespace tembrix::xwmaconv::testing
