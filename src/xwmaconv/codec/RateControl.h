#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "xwmaconv/codec/FrameEncoder.h"
#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {

// Spends the bit reservoir where the signal needs it: looks ahead over the analysed frames
// and picks the one gain (quantiser step) that the frames ahead can afford together, so the
// step stays even over time and hard passages take bits that easy ones leave. Each frame
// still has to fit the limits the packet layout puts on it.
class RateControl {
  public:
    // `frameTargetBits`: the average share of one frame.
    RateControl(const StreamParameters& params, double frameTargetBits);

    struct FrameLimits {
        bool reset = false;  // first frame to start in its packet
        size_t maxBits = 0;  // hard: packet layout
        size_t minBits = 0;  // hard: at most 14 whole frames per packet
    };

    FrameLimits limitsAt(size_t startBit) const;
    // Gain for frames.front(); the rest are the frames that follow it.
    int chooseGain(std::span<const std::unique_ptr<FrameEncoder>> frames,
                   const FrameLimits& limits);
    void frameWritten(size_t startBit, size_t bits);

  private:
    size_t windowCost(std::span<const std::unique_ptr<FrameEncoder>> frames, int gain, bool reset,
                      size_t stopAbove) const;

    const StreamParameters& params_;
    const double frameTargetBits_;
    size_t lastStartPacket_ = static_cast<size_t>(-1);
    double savings_ = 0;  // bits below the average so far (negative: above)
    int windowGain_ = 1;  // last gain the frames ahead could afford
};

// The average share of one frame when the stream has `streamFrames` frames for `inputFrames`
// frames of input. The budget is the whole number of packets nearest the nominal rate (or
// the next one up, where that falls more than 5 % short), so the lead-in and the padding of
// the last packet are paid from it. One frame's share is held back for the frame that may
// be added at the end. Without a known length (0), the nominal share.
double frameTargetBits(const StreamParameters& params, int64_t inputFrames, int64_t streamFrames);

}  // namespace tembrix::xwmaconv::codec
