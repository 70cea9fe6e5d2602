/*
 * Builds block windows from sine edges computed once per length, halving from largest to smallest.
 * Both halves of a window draw on the same rising edges, the second reading its edge backwards.
 */
#include "xwmaconv/encoder/BlockWindow.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace tembrix::xwmaconv::encoder {

BlockWindow::BlockWindow(int largest, int smallest) : largest_(largest) {
    for (int len = largest; len >= smallest; len /= 2) {
        std::vector<double> edge(static_cast<size_t>(len));
        for (int n = 0; n < len; ++n)
            edge[static_cast<size_t>(n)] = std::sin((n + 0.5) * std::numbers::pi / (2.0 * len));
        edges_.push_back(std::move(edge));
    }
}

const std::vector<double>& BlockWindow::risingEdge(int length) const {
    // The ratio's power of two is the index: 2048 / 512 = 4 gives 2.
    const int index = std::countr_zero(static_cast<unsigned>(largest_ / length));
    return edges_[static_cast<size_t>(index)];
}

void BlockWindow::fill(int blockLen, int previous, int next, double* window) const {
    const int b = blockLen;
    // The edge is centred in the half: with b = 1024 and previous = 256, 384 zeros come first, the
    // sine runs to 640, and ones follow.
    const int rise = previous < b ? previous : b;
    const int riseStart = (b - rise) / 2;
    const auto& up = risingEdge(rise);
    for (int n = 0; n < b; ++n) {
        if (n < riseStart)
            window[n] = 0.0;
        else if (n < riseStart + rise)
            window[n] = up[static_cast<size_t>(n - riseStart)];
        else
            window[n] = 1.0;
    }
    const int fall = next < b ? next : b;
    const int fallStart = (b - fall) / 2;
    // Read from the last value down, mirroring the rise.
    const auto& down = risingEdge(fall);
    for (int n = 0; n < b; ++n) {
        double value = 0.0;
        if (n < fallStart)
            value = 1.0;
        else if (n < fallStart + fall)
            value = down[static_cast<size_t>(fall - 1 - (n - fallStart))];
        window[b + n] = value;
    }
}

}  // namespace tembrix::xwmaconv::encoder
