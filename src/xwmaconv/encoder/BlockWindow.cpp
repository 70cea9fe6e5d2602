/*
 * Builds the 2b-point window of a block from sine edges made once per power-of-two length. Each
 * half slopes over the shorter of the block and its neighbour, centred in the half.
 */
#include "xwmaconv/encoder/BlockWindow.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace tembrix::xwmaconv::encoder {

BlockWindow::BlockWindow(int largest, int smallest) : largest_(largest) {
    for (int len = largest; len >= smallest; len /= 2) {
        std::vector<float> edge(static_cast<size_t>(len));
        for (int n = 0; n < len; ++n)
            edge[static_cast<size_t>(n)] =
                static_cast<float>(std::sin((n + 0.5) * std::numbers::pi / (2.0 * len)));
        edges_.push_back(std::move(edge));
    }
}

const std::vector<float>& BlockWindow::risingEdge(int length) const {
    // Edges are stored longest first, so the index is the number of halvings: largest 2048 and
    // length 512 give 4, hence index 2.
    const int index = std::countr_zero(static_cast<unsigned>(largest_ / length));
    return edges_[static_cast<size_t>(index)];
}

void BlockWindow::fill(int blockLen, int previous, int next, float* window) const {
    const int b = blockLen;
    const int rise = std::min(previous, b);
    // With b 2048 and previous 512 this is 768: 768 zeros, 512 rising values, then 768 ones.
    const int riseStart = (b - rise) / 2;
    const auto& up = risingEdge(rise);
    float* out = std::fill_n(window, riseStart, 0.0f);
    out = std::copy(up.begin(), up.end(), out);
    out = std::fill_n(out, b - riseStart - rise, 1.0f);
    const int fall = std::min(next, b);
    const int fallStart = (b - fall) / 2;
    const auto& down = risingEdge(fall);
    out = std::fill_n(out, fallStart, 1.0f);
    out = std::copy(down.rbegin(), down.rend(), out);
    std::fill_n(out, b - fallStart - fall, 0.0f);
}

}  // namespace tembrix::xwmaconv::encoder
