#include "xwmaconv/codec/NoiseShape.h"

#include <array>
#include <utility>

#include "xwmaconv/codec/RateTable.h"

namespace tembrix::xwmaconv::codec {
namespace {

// (bit rate per channel, value), measured with PEAQ on speech, music and an alarm tone: at
// low rates an even noise grades best, from about 48 kbit/s per channel noise that follows
// the signal.
constexpr std::array<std::pair<double, double>, 3> kSpectral = {{
    {32000, 0.15},
    {48000, 0.4},
    {96000, 0.5},
}};
constexpr std::array<std::pair<double, double>, 3> kTemporal = {{
    {32000, 0.3},
    {48000, 0.6},
    {96000, 0.6},
}};

}  // namespace

NoiseShape noiseShape(const StreamParameters& params) {
    const double rate = ratePerChannel(params);
    return {valueAt(kSpectral, rate), valueAt(kTemporal, rate)};
}

}  // namespace tembrix::xwmaconv::codec
