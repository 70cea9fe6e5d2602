#include "xwmaconv/container/FrameSync.h"

#include <algorithm>

namespace tembrix::xwmaconv::container {

bool mayStartCompressedFrames(std::span<const std::uint8_t> dataStart) {
    // FFmpeg's MP3 check skips leading zeros only while four bytes of a header are left.
    constexpr std::size_t kHeaderSize = 4;
    const auto window = dataStart.first(std::min(dataStart.size(), kFrameSyncWindow));
    if (window.size() < kHeaderSize) return false;
    const auto last = window.end() - kHeaderSize;
    const auto first = std::find_if(window.begin(), last, [](std::uint8_t b) { return b != 0; });
    return first != last && first[0] == 0xFF && (first[1] & 0xE0) == 0xE0;
}

}  // namespace tembrix::xwmaconv::container
