#include "xwmaconv/encoder/CodedBandwidth.h"

#include <algorithm>
#include <array>
#include <utility>

#include "xwmaconv/encoder/RateTable.h"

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
    return std::min(valueAtRatePerChannel(params, kEdges), params.sampleRate / 2.0);
}

}  // namespace tembrix::wma
