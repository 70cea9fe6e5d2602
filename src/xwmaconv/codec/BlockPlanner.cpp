#include "xwmaconv/codec/BlockPlanner.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace tembrix::xwmaconv::codec {
namespace {

// An attack: a segment's high-pass energy this far above the recent average ...
constexpr double kAttackRatio = 10.0;
// ... and above a level where pre-echo could be heard (RMS of the sample differences).
constexpr double kAudibleDifferenceRms = 40.0;
// Shortest block used, as a fraction of the frame: shorter blocks cost too much side
// information for what they gain.
constexpr int kShortestDivisor = 8;

// Adds the energy of the sample differences over [begin, end) to `energy`, one difference
// at a time so that the sum comes out the same however the samples are reached.
template <class Sample>
double addDifferenceEnergy(double energy, Sample sample, int64_t begin, int64_t end) {
    float previous = sample(begin - 1);
    for (int64_t i = begin; i < end; ++i) {
        const float current = sample(i);
        const double d = current - previous;
        energy += d * d;
        previous = current;
    }
    return energy;
}

}  // namespace

BlockPlanner::BlockPlanner(const StreamParameters& params)
    : frameLen_(params.frameLen),
      shortestIndex_(std::min(params.blockSizeCount - 1,
                              std::countr_zero(static_cast<unsigned>(kShortestDivisor)))) {}

void BlockPlanner::measure(const PcmAudio& audio, int64_t coreStart) {
    const int segmentLen = frameLen_ / kSegments;
    const double floor = kAudibleDifferenceRms * kAudibleDifferenceRms * segmentLen;
    for (int s = 0; s < kSegments; ++s) {
        double energy = 0;
        const int64_t begin = coreStart + int64_t{s} * segmentLen;
        const int64_t end = begin + segmentLen;
        // Inside the window held the samples are read directly, without at()'s bounds checks.
        const bool held = begin - 1 >= audio.first && end <= audio.end();
        for (size_t c = 0; c < audio.channels.size(); ++c) {
            const float* samples = audio.channels[c].data();
            const int64_t first = audio.first;
            energy =
                held ? addDifferenceEnergy(
                           energy, [=](int64_t i) { return samples[i - first]; }, begin, end)
                     : addDifferenceEnergy(
                           energy, [&audio, c](int64_t i) { return audio.at(c, i); }, begin, end);
        }
        const double recent = std::accumulate(history_.begin(), history_.end(), 0.0) / kHistory;
        attack_[static_cast<size_t>(s)] = energy > floor && energy > kAttackRatio * recent;
        std::rotate(history_.begin(), history_.begin() + 1, history_.end());
        history_.back() = energy;
    }
}

void BlockPlanner::split(int start, int length, std::vector<int>& sizeIndices) const {
    const int segmentLen = frameLen_ / kSegments;
    const int sizeIndex = std::countr_zero(static_cast<unsigned>(frameLen_ / length));
    bool hasAttack = false;
    for (int s = start / segmentLen; s < (start + length) / segmentLen; ++s)
        hasAttack = hasAttack || attack_[static_cast<size_t>(s)];
    if (!hasAttack || sizeIndex >= shortestIndex_) {
        sizeIndices.push_back(sizeIndex);
        return;
    }
    split(start, length / 2, sizeIndices);
    split(start + length / 2, length / 2, sizeIndices);
}

void BlockPlanner::plan(const PcmAudio& audio, int64_t coreStart, std::vector<int>& sizeIndices) {
    measure(audio, coreStart);
    sizeIndices.clear();
    split(0, frameLen_, sizeIndices);
}

}  // namespace tembrix::xwmaconv::codec
