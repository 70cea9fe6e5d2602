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

void check(int status, const char* what) {
    if (status < 0) throw std::runtime_error(std::string("loudness measurement: ") + what);
}

}  // namespace

LoudnessMeter::LoudnessMeter(int sampleRate, int channels, bool truePeak)
    : graph_(std::make_unique<AudioFilterGraph>(
          sampleRate, channels, AV_SAMPLE_FMT_DBL,
          truePeak ? "ebur128=metadata=1:peak=true" : "ebur128=metadata=1",
          "loudness measurement")) {}

LoudnessMeter::~LoudnessMeter() = default;

void LoudnessMeter::add(const codec::PcmAudio& audio, size_t from) {
    const size_t count = audio.frameCount() - std::min(from, audio.frameCount());
    if (count == 0) return;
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
    for (size_t i = 0; i < count; ++i) {
        for (size_t c = 0; c < audio.channels.size(); ++c) {
            const float value = audio.channels[c][from + i] / kFullScale;
            peak_ = std::max(peak_, static_cast<double>(std::fabs(value)));
            *samples++ = value;
        }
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
        if (const AVDictionaryEntry* entry =
                av_dict_get(graph_->frame->metadata, "lavfi.r128.true_peak", nullptr, 0))
            truePeakDb_ = 20.0 * std::log10(std::max(std::strtod(entry->value, nullptr), 1e-9));
        av_frame_unref(graph_->frame);
    }
}

std::optional<double> LoudnessMeter::integratedLoudness() {
    check(av_buffersrc_add_frame(graph_->source, nullptr), "cannot end the signal");
    drain();
    if (!integrated_ || *integrated_ <= kSilenceGate) return std::nullopt;
    return integrated_;
}

}  // namespace tembrix::xwmaconv::pipeline
