#include "xwmaconv/pipeline/VoicePlan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "xwmaconv/pipeline/AudioFileReader.h"
#include "xwmaconv/pipeline/FilterChain.h"
#include "xwmaconv/pipeline/LoudnessGain.h"
#include "xwmaconv/pipeline/LoudnessMeter.h"
#include "xwmaconv/pipeline/SilenceTrim.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

// FFmpeg's own moderate reduction (12 dB), on every band below -40 dBFS: a home recording's
// hiss at -45 dBFS falls under the -60 dBFS the guides ask for, speech keeps its loudness.
// Following the floor as it changes (tn) tracks speech as noise and reduces far less.
constexpr const char* kNoiseReduction = "afftdn=nr=12:nf=-40";
// Shorter silences are not looked for: a line's ends only matter down to about this.
constexpr double kShortestSilence = 0.01;  // s
constexpr size_t kPiece = 16384;

std::string formatted(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string joined(std::string first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return first + "," + second;
}

// The time silencedetect writes ("1.5", "0.25"), in frames; from_chars since the locale may
// write a decimal comma.
std::optional<int64_t> framesAt(std::string_view seconds, int sampleRate) {
    double value = 0;
    const auto [end, status] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    if (status != std::errc{}) return std::nullopt;
    return std::llround(value * sampleRate);
}

// The converted input, run through `filters` (if any) and handed to `use` piece by piece.
template <typename Use>
int64_t runInput(const std::filesystem::path& input, const codec::StreamFormat& format,
                 const std::string& filters, FilterChain::MetadataSink metadata, Use use) {
    AudioFileReader reader(input);
    reader.convertTo(format.sampleRate, format.channels);
    std::optional<FilterChain> chain;
    if (!filters.empty())
        chain.emplace(reader, format.sampleRate, format.channels, filters, 0, std::move(metadata));
    codec::PcmSource& source = chain ? static_cast<codec::PcmSource&>(*chain) : reader;
    codec::PcmAudio window;
    window.channels.resize(static_cast<size_t>(format.channels));
    while (source.read(window, kPiece) > 0) {
        use(window);
        window.discardBefore(window.end());
    }
    return window.end();
}

struct Measured {
    std::optional<double> loudness;
    double peak = 0;
};

Measured measureLoudness(const std::filesystem::path& input, const codec::StreamFormat& format,
                         const std::string& filters) {
    LoudnessMeter meter(format.sampleRate, format.channels);
    runInput(input, format, filters, {},
             [&meter](const codec::PcmAudio& window) { meter.add(window, 0); });
    Measured measured;
    measured.loudness = meter.integratedLoudness();
    measured.peak = meter.samplePeak();
    return measured;
}

// Where the first silence from the start ends and where the one that lasts to the end begins.
SilenceEnds findSilences(const std::filesystem::path& input, const codec::StreamFormat& format,
                         const std::string& filters, double thresholdDb) {
    SilenceEnds ends;
    std::optional<int64_t> openSince;
    bool leadOpen = false;
    const auto metadata = [&](std::string_view key, std::string_view value) {
        const auto at = framesAt(value, format.sampleRate);
        if (!at) return;
        if (key == "lavfi.silence_start") {
            openSince = *at;
            leadOpen = *at <= 0;
        } else if (key == "lavfi.silence_end") {
            if (leadOpen) ends.speechStart = *at;
            openSince.reset();
            leadOpen = false;
        }
    };
    // The filter marks a frame with one start and one end at most: frames shorter than half
    // the shortest silence cannot hold two of either.
    const auto frameLength =
        std::max<long long>(std::llround(kShortestSilence * format.sampleRate / 2), 1);
    const std::string detect = "asetnsamples=n=" + std::to_string(frameLength) + ":p=0," +
                               formatted("silencedetect=n=%.2fdB", thresholdDb) +
                               formatted(":d=%.3f", kShortestSilence);
    ends.frames =
        runInput(input, format, joined(filters, detect), metadata, [](const codec::PcmAudio&) {});
    ends.speechEnd = openSince ? *openSince : ends.frames;
    if (leadOpen) ends.speechStart = ends.frames;
    return ends;
}

}  // namespace

bool needsVoiceFilters(const EncodeOptions& options) {
    return options.trimPad || options.denoise || (options.limit && options.loudnessTarget);
}

VoiceFacts measureVoice(const std::filesystem::path& input, const EncodeOptions& options,
                        const codec::StreamFormat& format) {
    const std::string denoise = options.denoise ? kNoiseReduction : "";
    VoiceFacts facts;
    if (options.loudnessTarget || options.trimPad) {
        const Measured measured = measureLoudness(input, format, denoise);
        facts.loudness = measured.loudness;
        facts.peak = measured.peak;
    }
    if (options.trimPad)
        facts.silences = findSilences(input, format, denoise, silenceThresholdDb(facts.loudness));
    return facts;
}

VoicePlan planVoice(const VoiceFacts& facts, const EncodeOptions& options,
                    const codec::StreamFormat& format, const NoticeSink& notice) {
    VoicePlan plan;
    if (options.denoise) {
        plan.filters = kNoiseReduction;
        notice("background noise reduced");
    }
    if (facts.silences) {
        const SilenceEnds& ends = *facts.silences;
        const auto pad = std::llround(*options.trimPad * format.sampleRate);
        plan.frames = framesAfterTrim(ends, pad);
        if (ends.allSilence()) {
            notice("all silence; left as it is");
        } else {
            const double rate = format.sampleRate;
            notice(formatted("silence %.3f s before, ", ends.speechStart / rate) +
                   formatted("%.3f s after; ", (ends.frames - ends.speechEnd) / rate) +
                   formatted("trimmed to %.3f s; ", pad / rate) +
                   formatted("%+.3f s", (plan.frames - ends.frames) / rate));
            plan.filters = joined(plan.filters, trimFilters(ends, pad));
        }
    }
    if (!options.loudnessTarget) return plan;
    const double target = *options.loudnessTarget;
    const bool limited = options.limit && facts.loudness;
    plan.gain = limited ? target - *facts.loudness + options.gainCorrectionDb
                        : loudnessGainDb(facts.loudness, facts.peak, target);
    if (!facts.loudness)
        notice("too short or too quiet to measure its loudness; left as it is");
    else if (!limited)
        notice(formatted("loudness %.2f LUFS; ", *facts.loudness) +
               formatted("gain %+.2f dB", plan.gain));
    if (plan.gain != 0.0)
        plan.filters = joined(plan.filters, formatted("volume=%.4fdB", plan.gain));
    if (limited) {
        plan.filters = joined(plan.filters, formatted("alimiter=limit=%.6f",
                                                      std::pow(10.0, options.limitCeilingDb / 20)) +
                                                ":level=0:latency=1");
        if (facts.peak > 0)
            plan.limiterReductionDb =
                std::max(0.0, 20 * std::log10(facts.peak) + plan.gain - options.limitCeilingDb);
    }
    return plan;
}

}  // namespace tembrix::xwmaconv::pipeline
