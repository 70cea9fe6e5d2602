#pragma once

// Before FFmpeg's headers, which need the integer constant macros in C++.
#include <cstdint>
#include <string>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

namespace tembrix::xwmaconv::pipeline {

// One line's FFmpeg filter graph: a source taking samples in `format` at the line's rate and
// channel count, the filters `filters` (FFmpeg's filter-graph text, such as "ebur128=metadata=1"),
// and a sink giving them back in `sinkFormat`; on one thread, as a tool process runs beside
// one on every other core. Its setup fails with a runtime_error naming `purpose` and the step,
// in the tool's own words rather than FFmpeg's text for the code.
struct AudioFilterGraph {
    AudioFilterGraph(int rate, int channelCount, AVSampleFormat format, const std::string& filters,
                     const char* purpose, AVSampleFormat sinkFormat);
    ~AudioFilterGraph();
    AudioFilterGraph(const AudioFilterGraph&) = delete;
    AudioFilterGraph& operator=(const AudioFilterGraph&) = delete;

    AVFilterGraph* graph = avfilter_graph_alloc();
    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    AVFrame* frame = av_frame_alloc();  // what the sink hands out, one frame at a time
    int sampleRate;
    int channels;
    int64_t position = 0;  // the next sample frame's time, in samples
};

}  // namespace tembrix::xwmaconv::pipeline
