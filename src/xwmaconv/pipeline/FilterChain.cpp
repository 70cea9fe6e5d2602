/*
 * Pulls a signal through an FFmpeg filter graph on demand: reading first empties the sink, and
 * feeds another piece of the source only when that gave too little. The source's end goes in as a
 * null frame, after which the filters give up what they still hold and the sink reports its end.
 * Samples are in 16-bit units outside the graph and shares of full scale inside it. A chain serves
 * one pass, as its two end flags are never reset.
 */
#include "xwmaconv/pipeline/FilterChain.h"

#include "xwmaconv/pipeline/AudioFilterGraph.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

#include <stdexcept>

namespace tembrix::xwmaconv::pipeline {
namespace {

constexpr float kFullScale = 32768.0f;
constexpr size_t kPiece = 16384;

// FFmpeg's text for the code would name memory or permissions where nothing of the kind failed;
// what the step was says enough.
void check(int status, const std::string& what) {
    if (status < 0) throw std::runtime_error("audio filters: " + what);
}

}  // namespace

FilterChain::FilterChain(codec::PcmSource& source, int sampleRate, int channels,
                         const std::string& filters, int64_t expectedFrames, MetadataSink metadata)
    : source_(source),
      graph_(std::make_unique<AudioFilterGraph>(sampleRate, channels, AV_SAMPLE_FMT_FLTP, filters,
                                                "audio filters", AV_SAMPLE_FMT_FLTP)),
      expectedFrames_(expectedFrames),
      metadata_(std::move(metadata)) {
    piece_.sampleRate = sampleRate;
    piece_.channels.resize(static_cast<size_t>(channels));
}

FilterChain::~FilterChain() = default;

bool FilterChain::feed() {
    if (sourceEnded_) return false;
    // The copy below reads each channel from index 0, so the previous piece has to go before the
    // source appends the next.
    piece_.discardBefore(piece_.end());
    const size_t count = source_.read(piece_, kPiece);
    if (count == 0) {
        sourceEnded_ = true;
        check(av_buffersrc_add_frame(graph_->source, nullptr), "cannot end the signal");
        // True although no samples went in: the caller then drains the sink once more and gets the
        // filters' tail.
        return true;
    }
    AVFrame* frame = av_frame_alloc();
    if (frame == nullptr) throw std::bad_alloc();
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->sample_rate = graph_->sampleRate;
    av_channel_layout_default(&frame->ch_layout, graph_->channels);
    frame->nb_samples = static_cast<int>(count);
    frame->pts = graph_->position;
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        throw std::bad_alloc();
    }
    for (size_t c = 0; c < piece_.channels.size(); ++c) {
        auto* samples = reinterpret_cast<float*>(frame->extended_data[c]);
        for (size_t i = 0; i < count; ++i) samples[i] = piece_.channels[c][i] / kFullScale;
    }
    graph_->position += static_cast<int64_t>(count);
    const int added = av_buffersrc_add_frame(graph_->source, frame);
    // Freed before the status is checked, so that a refusal does not leak the frame.
    av_frame_free(&frame);
    check(added, "the filters refused the samples");
    return true;
}

size_t FilterChain::take(codec::PcmAudio* window) {
    size_t taken = 0;
    for (;;) {
        const int status = av_buffersink_get_frame(graph_->sink, graph_->frame);
        if (status == AVERROR_EOF) chainEnded_ = true;
        // EAGAIN means only that the filters need more input, so the chain stays open; what was
        // taken so far still counts.
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return taken;
        check(status, "the filters failed");
        AVFrame& frame = *graph_->frame;
        if (metadata_)
            for (const AVDictionaryEntry* entry = nullptr;
                 (entry = av_dict_get(frame.metadata, "", entry, AV_DICT_IGNORE_SUFFIX));)
                metadata_(entry->key, entry->value);
        const auto count = static_cast<size_t>(frame.nb_samples);
        for (size_t c = 0; window != nullptr && c < window->channels.size(); ++c) {
            const auto* samples = reinterpret_cast<const float*>(frame.extended_data[c]);
            auto& channel = window->channels[c];
            const size_t at = channel.size();
            // Appends whole filter frames, so a read for 1000 frames that meets a frame of 1024
            // returns 1024.
            channel.resize(at + count);
            for (size_t i = 0; i < count; ++i) channel[at + i] = samples[i] * kFullScale;
        }
        taken += count;
        av_frame_unref(&frame);
    }
}

size_t FilterChain::read(codec::PcmAudio& window, size_t frames) {
    size_t added = 0;
    while (added < frames && !chainEnded_) {
        added += take(&window);
        // Stops when the source has nothing left to feed, even if the sink has not reported its
        // end; the loop would otherwise never finish.
        if (added < frames && !chainEnded_ && !feed()) break;
    }
    return added;
}

void FilterChain::runToEnd() {
    do {
        // Draining after every feed keeps output from piling up in the sink, and still passes the
        // metadata on.
        take(nullptr);
    } while (!chainEnded_ && feed());
}

}  // namespace tembrix::xwmaconv::pipeline
