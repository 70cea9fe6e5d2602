#include "xwmaconv/codec/RateControl.h"

#include <algorithm>
#include <cmath>

namespace tembrix::xwmaconv::codec {
namespace {

constexpr size_t kMaxWholeFramesPerPacket = 14;
// Savings carried forward at most, in average frames: what a quiet passage can leave to a
// loud one.
constexpr double kMaxSavingsFrames = 16.0;
// How far the running total may run ahead of the average, in average frames.
constexpr double kMaxDebtFrames = 2.0;
constexpr size_t kTooLarge = static_cast<size_t>(-1);
// Largest gain offset of a frame either way (FrameEncoder::gainOffset()): the shared gain is
// searched this far beyond the frames' own range.
constexpr int kMaxOffset = 96;
// Whole packets fall short of the nominal rate by at most this much.
constexpr double kMaxShortfall = 0.95;

// Frames that end in a packet must be at least 1/14 packet long so that no more than 14 of
// them fit.
size_t wholeFrameMin(const StreamParameters& params) {
    const auto payload = static_cast<size_t>(params.payloadBits);
    return (payload + kMaxWholeFramesPerPacket - 1) / kMaxWholeFramesPerPacket;
}

// Smallest gain in [low, high] that passes `fits` (which holds at `high` and, mostly, above
// any gain that passes), searched outward from `guess`: consecutive frames want similar
// gains, so this needs few bit counts.
template <class Fits>
int smallestFittingGain(int low, int high, int guess, Fits fits) {
    int pass = high, fail = low - 1;
    const int start = std::clamp(guess, low, high);
    if (fits(start)) {
        pass = start;
        for (int step = 1; pass - step > fail; step *= 2) {
            if (!fits(pass - step)) {
                fail = pass - step;
                break;
            }
            pass -= step;
        }
    } else {
        fail = start;
        for (int step = 1; fail + step < pass; step *= 2) {
            if (fits(fail + step)) {
                pass = fail + step;
                break;
            }
            fail += step;
        }
    }
    while (pass - fail > 1) {
        const int mid = fail + (pass - fail) / 2;
        if (fits(mid))
            pass = mid;
        else
            fail = mid;
    }
    return pass;
}

}  // namespace

RateControl::RateControl(const StreamParameters& params, double frameTargetBits)
    : params_(params), frameTargetBits_(frameTargetBits) {}

double frameTargetBits(const StreamParameters& params, int64_t inputFrames, int64_t streamFrames) {
    if (inputFrames <= 0 || streamFrames <= 0) return params.frameTargetBits;
    const double nominalBytes =
        static_cast<double>(inputFrames) * params.bitRate / (8.0 * params.sampleRate);
    const double wanted = nominalBytes / params.blockAlign;
    // The nearest whole number, unless that falls short by more than a short clip can spare.
    double packets = std::round(wanted);
    if (packets < kMaxShortfall * wanted) packets = std::ceil(wanted);
    return packets * params.payloadBits / static_cast<double>(streamFrames + 1);
}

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
    // A frame that reaches into the next packet does not count towards the 14.
    limits.minBits = std::min(wholeFrameMin(params_), limits.reset ? room : room + 1);
    return limits;
}

size_t RateControl::windowCost(std::span<const std::unique_ptr<FrameEncoder>> frames, int gain,
                               bool reset, size_t stopAbove) const {
    // Nearly silent frames cost what they are padded to.
    const size_t minBits = wholeFrameMin(params_);
    size_t total = 0;
    for (size_t i = 0; i < frames.size() && total <= stopAbove; ++i) {
        FrameEncoder& frame = *frames[i];
        const int highest = frame.silentGain();
        int frameGain = std::clamp(gain + frame.gainOffset(), frame.lowestGain(), highest);
        auto bits = frame.cost(frameGain, reset && i == 0);
        while (!bits && frameGain < highest) bits = frame.cost(++frameGain, reset && i == 0);
        if (!bits) return kTooLarge;
        total += std::max(*bits, minBits);
    }
    return total;
}

int RateControl::chooseGain(std::span<const std::unique_ptr<FrameEncoder>> frames,
                            const FrameLimits& limits) {
    const double target = frameTargetBits_;
    const double affordable = target * static_cast<double>(frames.size()) + savings_;
    const auto windowBudget = static_cast<size_t>(std::max(affordable, 0.0));
    int highest = 1;
    for (const auto& frame : frames) highest = std::max(highest, frame->silentGain());
    // Smallest gain the frames ahead can afford together.
    windowGain_ =
        smallestFittingGain(1 - kMaxOffset, highest + kMaxOffset, windowGain_, [&](int gain) {
            return windowCost(frames, gain, limits.reset, windowBudget) <= windowBudget;
        });
    // The frame itself must also keep the running total near the average and fit its packet.
    FrameEncoder& frame = *frames.front();
    const double debtLimit = target + savings_ + kMaxDebtFrames * target;
    const size_t cap = std::min(limits.maxBits, static_cast<size_t>(std::max(debtLimit, target)));
    const int low =
        std::clamp(windowGain_ + frame.gainOffset(), frame.lowestGain(), frame.silentGain());
    return smallestFittingGain(low, frame.silentGain(), low, [&](int gain) {
        const auto bits = frame.cost(gain, limits.reset);
        return bits && *bits <= cap;
    });
}

void RateControl::frameWritten(size_t startBit, size_t bits) {
    lastStartPacket_ = startBit / static_cast<size_t>(params_.payloadBits);
    savings_ = std::min(savings_ + frameTargetBits_ - static_cast<double>(bits),
                        kMaxSavingsFrames * frameTargetBits_);
}

}  // namespace tembrix::xwmaconv::codec
