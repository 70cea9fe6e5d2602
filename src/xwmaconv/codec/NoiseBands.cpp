#include "xwmaconv/codec/NoiseBands.h"

#include <algorithm>
#include <cmath>

namespace tembrix::xwmaconv::codec {
namespace {

constexpr int kLowestFirstLevel = -kFirstNoiseLevelOffset;
constexpr int kLargestStep = kHighGainSymbolOffset;

// Mean square of a transform coefficient for white noise of one 16-bit step's rounding
// error (variance 1/12) in a block of length b: b/2 times the sample variance.
double roundingNoiseMeanSquare(int blockLen) {
    return blockLen / 24.0;
}

double decibels(double power) {
    return 10.0 * std::log10(power);
}

}  // namespace

// Measured with PEAQ on speech, music and an alarm tone: noise bands grade better at
// 44.1 kHz (20 kbit/s mono: distortion index 0.16 to 0.39 better on all seven items; stereo
// about even) and worse at 22.05 and 32 kHz (mono speech loses 0.12 to 0.15 ODG).
bool usesNoiseBands(const StreamParameters& params) {
    return params.noiseCoding && params.sampleRate >= 44100;
}

void chooseNoiseLevels(std::span<const double> meanSquares, std::span<const double> scalePowers,
                       int blockLen, std::vector<int>& levels) {
    const size_t count = meanSquares.size();
    levels.assign(count, kCodedBand);
    // The decoder's noise has the mean square q_j^2 / q_last * 10^(level / 10), q being the
    // scale powers and `last` the last noise band: the level is relative[j] + dB(q_last).
    const double floor = roundingNoiseMeanSquare(blockLen);
    std::vector<double> relative(count, 0.0);
    double loudest = -HUGE_VAL;
    for (size_t j = 0; j < count; ++j) {
        if (meanSquares[j] <= floor) continue;
        relative[j] = decibels(meanSquares[j]) - 2.0 * decibels(scalePowers[j]);
        loudest = std::max(loudest, relative[j]);
    }
    // Bands more than one level step under the loudest stay silent, so every step between
    // noise bands can be coded.
    auto isNoise = [&](size_t j) {
        return meanSquares[j] > floor && relative[j] >= loudest - kLargestStep;
    };
    size_t last = count;
    for (size_t j = 0; j < count; ++j)
        if (isNoise(j)) last = j;
    if (last == count) return;
    int previous = kCodedBand;
    for (size_t j = 0; j <= last; ++j) {
        if (!isNoise(j)) continue;
        const auto wanted = static_cast<int>(
            std::lround(relative[j] + decibels(scalePowers[last]) - kNoiseUnderBandDb));
        levels[j] = previous == kCodedBand
                        ? std::clamp(wanted, kLowestFirstLevel, kHighestNoiseLevel)
                        : std::clamp(wanted, previous - kLargestStep, previous + kLargestStep);
        previous = levels[j];
    }
}

std::optional<int> noiseExponentFloor(std::span<const double> meanSquares, int topExponent) {
    const auto loudest = std::max_element(meanSquares.begin(), meanSquares.end());
    if (loudest == meanSquares.end() || *loudest <= 0) return std::nullopt;
    // A level is in dB, an exponent step 1/16 decade (1.25 dB).
    const double excess = decibels(*loudest) - kHighestNoiseLevel;
    return std::min(topExponent, topExponent + static_cast<int>(std::ceil(excess / 1.25)));
}

}  // namespace tembrix::xwmaconv::codec
