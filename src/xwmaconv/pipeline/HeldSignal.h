#pragma once

#include "xwmaconv/codec/PcmAudio.h"

namespace tembrix::xwmaconv::pipeline {

// Hands out a signal held in memory from its start, as often as it is asked to start again.
class HeldSignal : public codec::PcmSource {
  public:
    explicit HeldSignal(const codec::PcmAudio& audio) : audio_(audio) {}
    size_t read(codec::PcmAudio& window, size_t frames) override;
    int64_t expectedFrames() const override { return static_cast<int64_t>(audio_.frameCount()); }

  private:
    const codec::PcmAudio& audio_;
    size_t next_ = 0;
};

}  // namespace tembrix::xwmaconv::pipeline
