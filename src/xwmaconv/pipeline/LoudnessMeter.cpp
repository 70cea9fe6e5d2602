#include "xwmaconv/pipeline/LoudnessMeter.h"

#include "xwmaconv/pipeline/AudioFilterGraph.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tembrix::xwmaconv::pipeline {
namespace {

// The filter's floor: nothing quieter takes part in the integrated loudness.
constexpr double kSilenceGate = -70.0;
constexpr float kFullScale = 32768.0f;
// The frames the meter is fed: small enough that the allocator hands the same memory out
// again, where larger ones are mapped fresh from the system, and cost a page fault a page,
// for every frame; the oversampled true peak holds four times as many samples.
constexpr size_t kFrame = 2048;
// The true peak as BS.1770 finds it: the signal oversampled four times, 12 taps a phase, and
// its largest sample. Four phases exactly, so that no phase is interpolated between others.
constexpr int kOversampling = 4;
// In single precision, which holds a peak to far less than the 0.01 dB it is shown to, and
// takes half the time of double.
constexpr const char* kOversampler =
    ":filter_size=12:phase_shift=2:linear_interp=0:internal_sample_fmt=fltp";

std::string meterFilters(int sampleRate, bool truePeak, const std::string& before) {
    std::string filters = before.empty() ? "" : before + ",";
    filters += "ebur128=metadata=1";
    if (truePeak)
        filters += ",aresample=" + std::to_string(sampleRate * kOversampling) + kOversampler;
    return filters;
}

void check(int status, const char* what) {
    if (status < 0) throw std::runtime_error(std::string("loudness measurement: ") + what);
}

}  // namespace

LoudnessMeter::LoudnessMeter(int sampleRate, int channels, bool truePeak, const std::string& before)
    : graph_(std::make_unique<AudioFilterGraph>(
          sampleRate, channels, AV_SAMPLE_FMT_DBL, meterFilters(sampleRate, truePeak, before),
          "loudness measurement", truePeak ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_DBL)),
      truePeak_(truePeak) {}

LoudnessMeter::~LoudnessMeter() = default;

void LoudnessMeter::add(const codec::PcmAudio& audio, size_t from) {
    for (size_t at = from; at < audio.frameCount(); at += kFrame)
        addFrame(audio, at, std::min(kFrame, audio.frameCount() - at));
}

void LoudnessMeter::addFrame(const codec::PcmAudio& audio, size_t from, size_t count) {
    AVFrame* frame = av_frame_alloc();
    if (frame == nullptr) throw std::bad_alloc();
    frame->format = AV_SAMPLE_FMT_DBL;
    frame->sample_rate = graph_->sampleRate;
    av_channel_layout_default(&frame->ch_layout, graph_->channels);
    frame->nb_samples = static_cast<int>(count);
    frame->pts = graph_->position;
    const int status = av_frame_get_buffer(frame, 0);
    if (status < 0) {
        av_frame_free(&frame);
        throw std::bad_alloc();
    }
    auto* samples = reinterpret_cast<double*>(frame->data[0]);
    const size_t channels = audio.channels.size();
    for (size_t c = 0; c < channels; ++c) {
        const float* source = audio.channels[c].data() + from;
        float peak = 0.0f;
        for (size_t i = 0; i < count; ++i) {
            const float value = source[i] / kFullScale;
            peak = std::max(peak, std::fabs(value));
            samples[i * channels + c] = value;
        }
        peak_ = std::max(peak_, static_cast<double>(peak));
    }
    graph_->position += static_cast<int64_t>(count);
    const int added = av_buffersrc_add_frame(graph_->source, frame);
    av_frame_free(&frame);
    check(added, "the meter refused the samples");
    drain();
}

void LoudnessMeter::drain() {
    for (;;) {
        const int status = av_buffersink_get_frame(graph_->sink, graph_->frame);
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return;
        check(status, "the meter failed");
        if (const AVDictionaryEntry* entry =
                av_dict_get(graph_->frame->metadata, "lavfi.r128.I", nullptr, 0))
            integrated_ = std::strtod(entry->value, nullptr);
        if (truePeak_) {
            const AVFrame& frame = *graph_->frame;
            const auto* samples = reinterpret_cast<const float*>(frame.data[0]);
            const auto count = static_cast<size_t>(frame.nb_samples) * graph_->channels;
            float peak = 0.0f;
            for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::fabs(samples[i]));
            oversampledPeak_ = std::max(oversampledPeak_, static_cast<double>(peak));
        }
        av_frame_unref(graph_->frame);
    }
}

std::optional<double> LoudnessMeter::integratedLoudness() {
    check(av_buffersrc_add_frame(graph_->source, nullptr), "cannot end the signal");
    drain();
    if (truePeak_) truePeakDb_ = 20.0 * std::log10(std::max({peak_, oversampledPeak_, 1e-9}));
    if (!integrated_ || *integrated_ <= kSilenceGate) return std::nullopt;
    return integrated_;
}

}  // namespace tembrix::xwmaconv::pipeline
