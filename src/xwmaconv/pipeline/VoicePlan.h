#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "xwmaconv/codec/PcmAudio.h"
#include "xwmaconv/codec/StreamParameters.h"
#include "xwmaconv/pipeline/EncodeAudioFile.h"
#include "xwmaconv/pipeline/SilenceTrim.h"

namespace tembrix::xwmaconv::pipeline {

// A line as the voice options work on it: converted to the output's format and, where asked,
// with its noise reduced, held in memory with what the later steps need to know of it: its
// loudness and sample peak (share of full scale), and where its silences lie with a trim.
struct VoiceFacts {
    codec::PcmAudio signal;
    std::optional<double> loudness;
    double peak = 0;
    std::optional<SilenceEnds> silences;
};

// The filters the voice options put between the held signal and the encoder, in this order:
// the silences trimmed to the pad, the loudness gain and the limiter.
struct VoicePlan {
    std::string filters;            // as FFmpeg writes a filter chain; empty for none
    int64_t frames = 0;             // what the chain hands out, 0 where it is the input's length
    double gain = 0;                // dB
    double limiterReductionDb = 0;  // how far the limiter lowers the highest peak
};

// Whether `options` asks for any of the filters (loudness alone is one gain, not a chain).
bool needsVoiceFilters(const EncodeOptions& options);

// Reads `input` (already converted to `format`) to its end and holds it. Throws
// std::runtime_error for an input longer than the 20 minutes it holds.
VoiceFacts measureVoice(codec::PcmSource& input, const EncodeOptions& options,
                        const codec::StreamFormat& format);

// The filters for a line of `facts`; says through `notice` what they will do, but for the
// loudness a limiter works on, which only the decoded output can tell.
VoicePlan planVoice(const VoiceFacts& facts, const EncodeOptions& options,
                    const codec::StreamFormat& format, const NoticeSink& notice);

}  // namespace tembrix::xwmaconv::pipeline
