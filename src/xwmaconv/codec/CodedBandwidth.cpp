#include "xwmaconv/codec/CodedBandwidth.h"

#include <algorithm>
#include <array>
#include <utility>

#include "xwmaconv/codec/RateTable.h"

namespace tembrix::xwmaconv::codec {
namespace {

// (bits per sample of one channel, coded edge in Hz), measured with PEAQ on speech, music and
// an alarm tone: at these rates a clean band edge well below the Nyquist frequency grades
// better than a wider band whose upper part comes and goes. The points are 10, 16, 32, 48 and
// 96 kbit/s for a 44.1 kHz channel.
constexpr std::array<std::pair<double, double>, 5> kEdges = {{
    {10000 / 44100.0, 6000},
    {16000 / 44100.0, 7000},
    {32000 / 44100.0, 7750},
    {48000 / 44100.0, 10000},
    {96000 / 44100.0, 16000},
}};

}  // namespace

double codedBandwidth(const StreamParameters& params) {
    return std::min(valueAt(kEdges, bitsPerSample(params)), params.sampleRate / 2.0);
}

}  // namespace tembrix::xwmaconv::codec
