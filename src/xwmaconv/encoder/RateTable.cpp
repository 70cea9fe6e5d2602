/*
 * Looks a rate up by scanning for the first pair at or above it; the table must hold at least one
 * pair, and a single pair gives its value at every rate.
 */
#include "xwmaconv/encoder/RateTable.h"

namespace tembrix::wma {

double valueAtRatePerChannel(const StreamParameters& params,
                             std::span<const std::pair<double, double>> table) {
    const double rate = static_cast<double>(params.bitRate) / params.channels;
    if (rate <= table.front().first) return table.front().second;
    for (size_t i = 1; i < table.size(); ++i) {
        const auto [r0, v0] = table[i - 1];
        const auto [r1, v1] = table[i];
        // With pairs (32000, 1) and (48000, 2), 40000 per channel gives 1.5.
        if (rate <= r1) return v0 + (v1 - v0) * (rate - r0) / (r1 - r0);
    }
    return table.back().second;
}

}  // namespace tembrix::wma
