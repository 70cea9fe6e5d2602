#include "xwmaconv/encoder/RateControl.h"

#include <algorithm>

namespace tembrix::wma {
namespace {

constexpr size_t kMaxWholeFramesPerPacket = 14;
// Savings carried forward at most, in average frames: what a quiet passage can leave to a
// loud one.
constexpr double kMaxSavingsFrames = 16.0;
// How far the running total may run ahead of the average, in average frames.
constexpr double kMaxDebtFrames = 2.0;
constexpr size_t kTooLarge = static_cast<size_t>(-1);

}  // namespace

RateControl::RateControl(const StreamParameters& params) : params_(params) {}

RateControl::FrameLimits RateControl::limitsAt(size_t startBit) const {
    const auto payload = static_cast<size_t>(params_.payloadBits);
    const size_t packet = startBit / payload;
    const size_t room = (packet + 1) * payload - startBit;
    FrameLimits limits;
    limits.reset = packet != lastStartPacket_;
    // The first frame of a packet must end in it; others may spill into the next packet as
    // far as the header's offset field reaches.
    limits.maxBits =
        limits.reset ? room : room + std::min(static_cast<size_t>(params_.maxSpillBits), payload);
    limits.minBits = (payload + kMaxWholeFramesPerPacket - 1) / kMaxWholeFramesPerPacket;
    return limits;
}

size_t RateControl::windowCost(std::span<const std::unique_ptr<FrameEncoder>> frames, int gain,
                               bool reset, size_t stopAbove) const {
    size_t total = 0;
    for (size_t i = 0; i < frames.size() && total <= stopAbove; ++i) {
        const int frameGain = std::min(gain, frames[i]->silentGain());
        const auto bits = frames[i]->cost(frameGain, reset && i == 0);
        if (!bits) return kTooLarge;
        total += *bits;
    }
    return total;
}

int RateControl::chooseGain(std::span<const std::unique_ptr<FrameEncoder>> frames,
                            const FrameLimits& limits) {
    const double target = params_.frameTargetBits;
    const double affordable = target * static_cast<double>(frames.size()) + savings_;
    const auto windowBudget = static_cast<size_t>(std::max(affordable, 0.0));
    int highest = 1;
    for (const auto& frame : frames) highest = std::max(highest, frame->silentGain());
    // Smallest gain the frames ahead can afford together.
    int low = 1, high = highest;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (windowCost(frames, mid, limits.reset, windowBudget) <= windowBudget)
            high = mid;
        else
            low = mid + 1;
    }
    // The frame itself must also keep the running total near the average and fit its packet.
    FrameEncoder& frame = *frames.front();
    const double debtLimit = target + savings_ + kMaxDebtFrames * target;
    const size_t cap = std::min(limits.maxBits, static_cast<size_t>(std::max(debtLimit, target)));
    low = std::min(high, frame.silentGain());
    high = frame.silentGain();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        const auto bits = frame.cost(mid, limits.reset);
        if (bits && *bits <= cap)
            high = mid;
        else
            low = mid + 1;
    }
    return high;
}

void RateControl::frameWritten(size_t startBit, size_t bits) {
    lastStartPacket_ = startBit / static_cast<size_t>(params_.payloadBits);
    savings_ = std::min(savings_ + params_.frameTargetBits - static_cast<double>(bits),
                        kMaxSavingsFrames * params_.frameTargetBits);
}

}  // namespace tembrix::wma
