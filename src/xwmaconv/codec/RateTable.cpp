/*
 * Interpolates a setting between its tuned points and breaks a stream's bit rate down to one
 * channel and one sample.
 */
#include "xwmaconv/codec/RateTable.h"

namespace tembrix::xwmaconv::codec {

double valueAt(std::span<const std::pair<double, double>> table, double x) {
    if (x <= table.front().first) return table.front().second;
    for (size_t i = 1; i < table.size(); ++i) {
        const auto [x0, v0] = table[i - 1];
        const auto [x1, v1] = table[i];
        // x is above x0 here, since the returns before took everything up to x0, so the divisor is
        // positive.
        if (x <= x1) return v0 + (v1 - v0) * (x - x0) / (x1 - x0);
    }
    return table.back().second;
}

double ratePerChannel(const StreamParameters& params) {
    return static_cast<double>(params.bitRate) / params.channels;
}

double bitsPerSample(const StreamParameters& params) {
    return ratePerChannel(params) / params.sampleRate;
}

}  // namespace tembrix::xwmaconv::codec
