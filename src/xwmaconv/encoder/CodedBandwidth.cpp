#include "xwmaconv/encoder/CodedBandwidth.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tembrix::wma {
namespace {

// (bit rate per channel, coded edge in Hz), measured with PEAQ on speech, music and an alarm
// tone: at these rates a clean band edge well below the Nyquist frequency grades better
// than a wider band whose upper part comes and goes.
constexpr std::array<std::pair<double, double>, 4> kEdges = {{
    {10000, 6000},
    {16000, 7000},
    {48000, 8500},
    {96000, 13000},
}};

}  // namespace

double codedBandwidth(const StreamParameters& params) {
    const double rate = static_cast<double>(params.bitRate) / params.channels;
    double edge = kEdges.back().second;
    if (rate <= kEdges.front().first) {
        edge = kEdges.front().second;
    } else {
        for (size_t i = 1; i < kEdges.size(); ++i) {
            const auto [r0, e0] = kEdges[i - 1];
            const auto [r1, e1] = kEdges[i];
            if (rate <= r1) {
                edge = e0 + (e1 - e0) * (rate - r0) / (r1 - r0);
                break;
            }
        }
    }
    return std::min(edge, params.sampleRate / 2.0);
}

}  // namespace tembrix::wma
