/*
 * Shapes a block's samples in place with a sine rise centred in the first half and a mirrored fall
 * centred in the second.
 */
#include "xwmaconv/codec/BlockWindow.h"

#include <algorithm>
#include <stdexcept>

#include "xwmaconv/codec/SineEdges.h"

namespace tembrix::xwmaconv::codec {

BlockWindow::BlockWindow(int largest, int smallest) {
    if (largest > kLongestSineEdge || smallest < kShortestSineEdge)
        throw std::logic_error("block lengths outside the sine windows' edges");
}

// Only the edges are multiplied: the window is 1 between them, and 0 outside.
void BlockWindow::apply(int blockLen, int previous, int next, float* samples) const {
    const int b = blockLen;
    const int rise = std::min(previous, b);
    // For b = 2048 after a block of 256 the rise covers samples 896 to 1151: those before it
    // become 0, those after it keep their value up to the fall.
    const int riseStart = (b - rise) / 2;
    const auto up = sineEdge(rise);
    std::fill_n(samples, riseStart, 0.0f);
    float* edge = samples + riseStart;
    for (size_t i = 0; i < up.size(); ++i) edge[i] *= up[i];
    const int fall = std::min(next, b);
    const int fallStart = (b - fall) / 2;
    const auto down = sineEdge(fall);
    edge = samples + b + fallStart;
    for (size_t i = 0; i < down.size(); ++i) edge[i] *= down[down.size() - 1 - i];
    std::fill_n(edge + fall, b - fallStart - fall, 0.0f);
}

}  // namespace tembrix::xwmaconv::codec
