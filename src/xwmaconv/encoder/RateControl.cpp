#include "xwmaconv/encoder/RateControl.h"

#include <algorithm>

namespace tembrix::wma {
namespace {

constexpr size_t kMaxWholeFramesPerPacket = 14;
// Savings carried forward, in average frames.
constexpr double kReservoirFrames = 4.0;
// The most a single frame may take, in average frames.
constexpr double kMaxFrameShare = 3.0;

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
    const double target = params_.frameTargetBits;
    const double wanted = std::min(target + savings_, kMaxFrameShare * target);
    limits.budget = std::min(static_cast<size_t>(std::max(wanted, 0.0)), limits.maxBits);
    return limits;
}

void RateControl::frameWritten(size_t startBit, size_t bits) {
    lastStartPacket_ = startBit / static_cast<size_t>(params_.payloadBits);
    savings_ = std::min(savings_ + params_.frameTargetBits - static_cast<double>(bits),
                        kReservoirFrames * params_.frameTargetBits);
}

}  // namespace tembrix::wma
