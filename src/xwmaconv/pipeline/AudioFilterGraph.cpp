/*
 * Builds an FFmpeg graph that runs the caller's filter text between one input and one output. The
 * two end points are made first, then the text is parsed between them and the whole graph is
 * configured. A step that FFmpeg refuses throws an error that starts with `purpose`, so the
 * message tells which use of a graph failed.
 */
#include "xwmaconv/pipeline/AudioFilterGraph.h"

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

#include <new>
#include <stdexcept>

namespace tembrix::xwmaconv::pipeline {

AudioFilterGraph::AudioFilterGraph(int rate, int channelCount, AVSampleFormat format,
                                   const std::string& filters, const char* purpose,
                                   AVSampleFormat sinkFormat)
    : sampleRate(rate), channels(channelCount) {
    const auto check = [&](int status, const std::string& what) {
        if (status < 0) throw std::runtime_error(std::string(purpose) + ": " + what);
    };
    if (graph == nullptr || frame == nullptr) throw std::bad_alloc();
    graph->nb_threads = 1;
    // Any channel count other than 1 is declared as stereo.
    const std::string layout = channels == 1 ? "mono" : "stereo";
    // The time base of 1/rate makes timestamps count samples: at 48000 Hz, a pts of 48000 is one
    // second.
    const std::string sourceArguments =
        "sample_rate=" + std::to_string(rate) + ":sample_fmt=" + av_get_sample_fmt_name(format) +
        ":channel_layout=" + layout + ":time_base=1/" + std::to_string(rate);
    check(avfilter_graph_create_filter(&source, avfilter_get_by_name("abuffer"), "in",
                                       sourceArguments.c_str(), nullptr, graph),
          "cannot set up the input");
    check(avfilter_graph_create_filter(&sink, avfilter_get_by_name("abuffersink"), "out", nullptr,
                                       nullptr, graph),
          "cannot set up the output");
    // AV_SAMPLE_FMT_NONE ends the list, so the sink accepts just this one format and FFmpeg
    // converts to it where needed.
    const AVSampleFormat formats[] = {sinkFormat, AV_SAMPLE_FMT_NONE};
    check(av_opt_set_int_list(sink, "sample_fmts", formats, AV_SAMPLE_FMT_NONE,
                              AV_OPT_SEARCH_CHILDREN),
          "cannot set the output format");
    AVFilterInOut* outputs = avfilter_inout_alloc();
    AVFilterInOut* inputs = avfilter_inout_alloc();
    if (outputs == nullptr || inputs == nullptr) {
        avfilter_inout_free(&outputs);
        avfilter_inout_free(&inputs);
        throw std::bad_alloc();
    }
    // The names look swapped because they are seen from the filter text: the source's output feeds
    // its "in", and its "out" feeds the sink. The names are copied with av_strdup because
    // avfilter_inout_free frees them.
    outputs->name = av_strdup("in");
    outputs->filter_ctx = source;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = sink;
    const int parsed = avfilter_graph_parse_ptr(graph, filters.c_str(), &inputs, &outputs, nullptr);
    // The parser leaves any unlinked ends in these lists; they are freed before its status is
    // checked, since the check may throw.
    avfilter_inout_free(&outputs);
    avfilter_inout_free(&inputs);
    check(parsed, "cannot read '" + filters + "'");
    check(avfilter_graph_config(graph, nullptr), "cannot configure '" + filters + "'");
}

AudioFilterGraph::~AudioFilterGraph() {
    av_frame_free(&frame);
    // This also frees the filters in the graph, so source and sink need no release of their own.
    avfilter_graph_free(&graph);
}

}  // namespace tembrix::xwmaconv::pipeline
