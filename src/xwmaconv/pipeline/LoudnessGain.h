#pragma once

#include <optional>

#include "xwmaconv/codec/PcmAudio.h"

namespace tembrix::xwmaconv::pipeline {

// The highest sample peak a loudness change may leave, in dBFS.
inline constexpr double kPeakCeilingDb = -1.0;

// The one gain, in dB, that brings a signal of `loudness` LUFS to `target` LUFS, lowered
// where needed so that its sample peak (`peak`, a share of full scale) stays at or below
// kPeakCeilingDb. No gain for a signal that could not be measured.
double loudnessGainDb(std::optional<double> loudness, double peak, double target);

// Hands out another source's signal with one gain applied to every sample.
class GainedSource : public codec::PcmSource {
  public:
    GainedSource(codec::PcmSource& source, double gainDb);
    size_t read(codec::PcmAudio& window, size_t frames) override;
    int64_t expectedFrames() const override { return source_.expectedFrames(); }

  private:
    codec::PcmSource& source_;
    float factor_;
};

}  // namespace tembrix::xwmaconv::pipeline
