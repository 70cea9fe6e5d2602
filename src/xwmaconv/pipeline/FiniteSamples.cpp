#include "xwmaconv/pipeline/FiniteSamples.h"

extern "C" {
#include <libavutil/samplefmt.h>
}

#include <cmath>
#include <cstddef>
#include <span>

namespace tembrix::xwmaconv::pipeline {
namespace {

// Decoders hardly ever put out anything else: one pass without branches finds that out
// (the compiler vectorises it), and only a plane that needs it is walked again.
template <typename Sample>
void makeFinite(std::span<Sample> samples) {
    bool finite = true;
    for (const Sample sample : samples) finite &= std::isfinite(sample);
    if (finite) return;
    for (Sample& sample : samples) {
        if (std::isnan(sample)) sample = 0;
        if (std::isinf(sample)) sample = sample > 0 ? 1 : -1;
    }
}

}  // namespace

void makeSamplesFinite(AVFrame& frame) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const AVSampleFormat packed = av_get_packed_sample_fmt(format);
    if (packed != AV_SAMPLE_FMT_FLT && packed != AV_SAMPLE_FMT_DBL) return;
    const int channels = frame.ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    const auto perPlane = static_cast<std::size_t>(frame.nb_samples) *
                          static_cast<std::size_t>(planar ? 1 : channels);
    for (int plane = 0; plane < (planar ? channels : 1); ++plane) {
        if (packed == AV_SAMPLE_FMT_FLT)
            makeFinite(std::span(reinterpret_cast<float*>(frame.extended_data[plane]), perPlane));
        else
            makeFinite(std::span(reinterpret_cast<double*>(frame.extended_data[plane]), perPlane));
    }
}

}  // namespace tembrix::xwmaconv::pipeline
