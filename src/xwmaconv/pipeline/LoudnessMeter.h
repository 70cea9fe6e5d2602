#pragma once

#include <memory>
#include <optional>

#include "xwmaconv/codec/PcmAudio.h"

namespace tembrix::xwmaconv::pipeline {

// Integrated loudness (ITU-R BS.1770, EBU R128) and sample peak of a signal fed to it piece by
// piece, measured by FFmpeg's ebur128 filter.
class LoudnessMeter {
  public:
    LoudnessMeter(int sampleRate, int channels);
    ~LoudnessMeter();
    LoudnessMeter(const LoudnessMeter&) = delete;
    LoudnessMeter& operator=(const LoudnessMeter&) = delete;

    // Measures the frames of `audio` from its frame `from` on (16-bit units, as PcmAudio).
    void add(const codec::PcmAudio& audio, size_t from);
    // Ends the signal; the integrated loudness in LUFS, or nothing for a signal too short or
    // too quiet to pass the measurement's gates.
    std::optional<double> integratedLoudness();
    // The largest sample magnitude seen, as a share of full scale.
    double samplePeak() const { return peak_; }

  private:
    struct Graph;
    void drain();

    std::unique_ptr<Graph> graph_;
    double peak_ = 0.0;
    std::optional<double> integrated_;
};

}  // namespace tembrix::xwmaconv::pipeline
