#include "xwmaconv/encoder/NoiseBands.h"

#include <algorithm>
#include <cmath>

namespace tembrix::wma {
namespace {

constexpr int kLowestFirstLevel = -kFirstNoiseLevelOffset;
constexpr int kHighestFirstLevel = 127 - kFirstNoiseLevelOffset;
constexpr int kLargestStep = kHighGainSymbolOffset;

// Mean square of a transform coefficient for white noise of one 16-bit step's rounding
// error (variance 1/12) in a block of length b: b/2 times the sample variance.
double roundingNoiseMeanSquare(int blockLen) {
    return blockLen / 24.0;
}

}  // namespace

void chooseNoiseLevels(std::span<const double> meanSquares, std::span<const double> scalePowers,
                       int blockLen, std::vector<int>& levels) {
    levels.assign(meanSquares.size(), kCodedBand);
    const double floor = roundingNoiseMeanSquare(blockLen);
    std::vector<size_t> noise;
    for (size_t j = 0; j < meanSquares.size(); ++j)
        if (meanSquares[j] > floor) noise.push_back(j);
    if (noise.empty()) return;
    // The decoder's noise has the mean square q_j^2 / q_last * 10^(level / 10), q being the
    // scale powers and `last` the last noise band.
    const double lastPower = scalePowers[noise.back()];
    std::vector<int> wanted;
    for (size_t j : noise)
        wanted.push_back(static_cast<int>(std::lround(
            10.0 * std::log10(meanSquares[j] * lastPower / (scalePowers[j] * scalePowers[j])))));
    // Consecutive levels differ by at most kLargestStep: a band much quieter than its
    // neighbour is raised towards it (where the neighbour masks it) rather than the loud band
    // lowered.
    for (size_t i = 1; i < wanted.size(); ++i)
        wanted[i] = std::max(wanted[i], wanted[i - 1] - kLargestStep);
    for (size_t i = wanted.size() - 1; i-- > 0;)
        wanted[i] = std::max(wanted[i], wanted[i + 1] - kLargestStep);
    int previous = std::clamp(wanted.front(), kLowestFirstLevel, kHighestFirstLevel);
    for (size_t i = 0; i < noise.size(); ++i) {
        previous = i == 0 ? previous
                          : std::clamp(wanted[i], previous - kLargestStep, previous + kLargestStep);
        levels[noise[i]] = previous;
    }
}

}  // namespace tembrix::wma
