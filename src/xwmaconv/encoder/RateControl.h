#pragma once

#include <cstddef>

#include "xwmaconv/encoder/StreamParameters.h"

namespace tembrix::wma {

// Hands each frame its bit budget: the average share plus what earlier frames saved, within
// the limits the packet layout puts on a frame that starts at a given bit.
class RateControl {
  public:
    explicit RateControl(const StreamParameters& params);

    struct FrameLimits {
        bool reset = false;  // first frame to start in its packet
        size_t maxBits = 0;  // hard: layout rules
        size_t minBits = 0;  // hard: at most 14 whole frames per packet
        size_t budget = 0;   // what the frame should use
    };

    FrameLimits limitsAt(size_t startBit) const;
    void frameWritten(size_t startBit, size_t bits);

  private:
    const StreamParameters& params_;
    size_t lastStartPacket_ = static_cast<size_t>(-1);
    double savings_ = 0;
};

}  // namespace tembrix::wma
