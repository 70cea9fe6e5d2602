/*
 * Works out one loudness gain and applies it to samples as they are read.
 */
#include "xwmaconv/pipeline/LoudnessGain.h"

#include <algorithm>
#include <cmath>

namespace tembrix::xwmaconv::pipeline {

double loudnessGainDb(std::optional<double> loudness, double peak, double target) {
    if (!loudness || peak <= 0.0) return 0.0;
    // A peak of 0.5 is about -6 dBFS and leaves 5 dB of room, so going from -24 to -16 LUFS gets 5
    // dB, not 8.
    const double peakRoom = kPeakCeilingDb - 20.0 * std::log10(peak);
    return std::min(target - *loudness, peakRoom);
}

GainedSource::GainedSource(codec::PcmSource& source, double gainDb)
    : source_(source), factor_(static_cast<float>(std::pow(10.0, gainDb / 20.0))) {}

size_t GainedSource::read(codec::PcmAudio& window, size_t frames) {
    // The window may still hold samples from earlier reads; scaling starts after them so none gets
    // the gain twice.
    const size_t before = window.frameCount();
    const size_t added = source_.read(window, frames);
    if (factor_ == 1.0f) return added;  // most runs set no loudness
    for (auto& channel : window.channels)
        for (auto sample = channel.begin() + static_cast<std::ptrdiff_t>(before);
             sample != channel.end(); ++sample)
            *sample *= factor_;
    return added;
}

}  // namespace tembrix::xwmaconv::pipeline
