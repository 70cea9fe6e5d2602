#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "xwmaconv/codec/PcmAudio.h"

namespace tembrix::xwmaconv::pipeline {

struct AudioFilterGraph;

// Integrated loudness (ITU-R BS.1770, EBU R128) and sample peak of a signal fed to it piece by
// piece, measured by FFmpeg's ebur128 filter.
class LoudnessMeter {
  public:
    // With `truePeak`, the true peak (the peak between the samples too) is measured as well.
    // `before` is a chain of FFmpeg filters ("volume=3dB,alimiter") the signal goes through
    // before it is measured; the sample peak is that of the signal added.
    LoudnessMeter(int sampleRate, int channels, bool truePeak = false,
                  const std::string& before = {});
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
    // The largest true peak, in dBTP, once the signal has ended; measured only with `truePeak`.
    double truePeakDb() const { return truePeakDb_; }

  private:
    void addFrame(const codec::PcmAudio& audio, size_t from, size_t count);
    void drain();

    std::unique_ptr<AudioFilterGraph> graph_;
    bool truePeak_;
    double peak_ = 0.0;
    double oversampledPeak_ = 0.0;
    std::optional<double> integrated_;
    double truePeakDb_ = -HUGE_VAL;
};

}  // namespace tembrix::xwmaconv::pipeline
