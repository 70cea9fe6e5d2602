#include "xwmaconv/codec/BlockWindow.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace tembrix::xwmaconv::codec {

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
    const int index = std::countr_zero(static_cast<unsigned>(largest_ / length));
    return edges_[static_cast<size_t>(index)];
}

// Only the edges are multiplied: the window is 1 between them, and 0 outside.
void BlockWindow::apply(int blockLen, int previous, int next, float* samples) const {
    const int b = blockLen;
    const int rise = std::min(previous, b);
    const int riseStart = (b - rise) / 2;
    const auto& up = risingEdge(rise);
    std::fill_n(samples, riseStart, 0.0f);
    float* edge = samples + riseStart;
    for (size_t i = 0; i < up.size(); ++i) edge[i] *= up[i];
    const int fall = std::min(next, b);
    const int fallStart = (b - fall) / 2;
    const auto& down = risingEdge(fall);
    edge = samples + b + fallStart;
    for (size_t i = 0; i < down.size(); ++i) edge[i] *= down[down.size() - 1 - i];
    std::fill_n(edge + fall, b - fallStart - fall, 0.0f);
}

}  // namespace tembrix::xwmaconv::codec
