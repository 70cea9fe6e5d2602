#include "xwmaconv/pipeline/VoicePlan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "xwmaconv/pipeline/FilterChain.h"
#include "xwmaconv/pipeline/HeldSignal.h"
#include "xwmaconv/pipeline/LoudnessGain.h"
#include "xwmaconv/pipeline/LoudnessMeter.h"
#include "xwmaconv/pipeline/SilenceTrim.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

// FFmpeg's wavelet noise reduction at a moderate setting: 12 dB off every wavelet band's
// part below -40 dBFS (sigma 0.01), so a home recording's hiss at -45 dBFS falls under -57
// dBFS while speech keeps its loudness. Six levels of a short wavelet cost a quarter of what
// the filter's defaults or the spectral afftdn cost, for the same reduction of steady noise.
constexpr const char* kNoiseReduction = "afwtdn=sigma=0.01:percent=75:levels=6:wavet=sym2";
// Shorter silences are not looked for: a line's ends only matter down to about this.
constexpr double kShortestSilence = 0.01;  // s
constexpr size_t kPiece = 16384;
// The search for the gain the limiter needs: how near the target, in how many steps at most,
// and how far one step may go (dB).
constexpr double kGainWithin = 0.2;
constexpr double kFirstLimitedSlope = 0.5;
constexpr int kGainSteps = 6;
constexpr double kUnmeasuredMiss = 2.0;
constexpr double kLargestGainStep = 6.0;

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

// The longest signal the voice options hold, in frames at 48 kHz: an hour of stereo takes
// about 1.4 GB, as the float samples it becomes.
constexpr int64_t kLongestHeld = int64_t{20} * 60 * 48000;

// Hands out another source's signal and counts its frames.
class CountedSource : public codec::PcmSource {
  public:
    explicit CountedSource(codec::PcmSource& source) : source_(source) {}
    size_t read(codec::PcmAudio& window, size_t frames) override {
        const size_t added = source_.read(window, frames);
        frames_ += static_cast<int64_t>(added);
        return added;
    }
    int64_t expectedFrames() const override { return source_.expectedFrames(); }
    int64_t frames() const { return frames_; }

  private:
    codec::PcmSource& source_;
    int64_t frames_ = 0;
};

// The converted input, through the noise reduction where asked, held in memory; the later
// steps read it again without decoding it again. Its loudness and peak are measured where
// `measure` asks for them: the trim and the loudness gain need them, the noise reduction not.
void holdInput(codec::PcmSource& reader, const codec::StreamFormat& format,
               const std::string& filters, bool measure, VoiceFacts& facts) {
    // The noise reduction hands out as many frames as it takes, in step, and then the zeros
    // of its last block, which are no part of the line.
    CountedSource counted(reader);
    std::optional<FilterChain> chain;
    if (!filters.empty())
        chain.emplace(counted, format.sampleRate, format.channels, filters,
                      reader.expectedFrames());
    codec::PcmSource& source = chain ? static_cast<codec::PcmSource&>(*chain) : counted;
    codec::PcmAudio& held = facts.signal;
    held.sampleRate = format.sampleRate;
    held.channels.resize(static_cast<size_t>(format.channels));
    const int64_t longest = kLongestHeld * format.sampleRate / 48000;
    // Room for the whole line, as far as it is announced, and the filters' last pieces: a
    // held signal that grows by doubling touches three times its memory.
    const int64_t announced = std::clamp<int64_t>(reader.expectedFrames(), 0, longest);
    for (auto& channel : held.channels)
        channel.reserve(static_cast<size_t>(announced) + 2 * kPiece);
    while (source.read(held, kPiece) > 0) {
        if (counted.frames() > longest)
            throw std::runtime_error(
                "longer than the 20 minutes the voice options (--trim, "
                "--limit, --denoise) take");
    }
    for (auto& channel : held.channels)
        channel.resize(std::min(channel.size(), static_cast<size_t>(counted.frames())));
    if (!measure) return;
    LoudnessMeter meter(format.sampleRate, format.channels);
    meter.add(held, 0);
    facts.loudness = meter.integratedLoudness();
    facts.peak = meter.samplePeak();
}

// Where the first silence from the start ends and where the one that lasts to the end begins.
SilenceEnds findSilences(const codec::PcmAudio& signal, double thresholdDb) {
    SilenceEnds ends;
    std::optional<int64_t> openSince;
    bool leadOpen = false;
    const auto metadata = [&](std::string_view key, std::string_view value) {
        const auto at = framesAt(value, signal.sampleRate);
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
        std::max<long long>(std::llround(kShortestSilence * signal.sampleRate / 2), 1);
    const std::string detect = "asetnsamples=n=" + std::to_string(frameLength) + ":p=0," +
                               formatted("silencedetect=n=%.2fdB", thresholdDb) +
                               formatted(":d=%.3f", kShortestSilence);
    HeldSignal held(signal);
    FilterChain chain(held, signal.sampleRate, static_cast<int>(signal.channels.size()), detect,
                      held.expectedFrames(), metadata);
    chain.runToEnd();
    ends.frames = static_cast<int64_t>(signal.frameCount());
    ends.speechEnd = openSince ? *openSince : ends.frames;
    if (leadOpen) ends.speechStart = ends.frames;
    return ends;
}

// The loudness of the held signal after `filters`, as the meter measures it.
std::optional<double> loudnessAfter(const VoiceFacts& facts, const std::string& filters) {
    LoudnessMeter meter(facts.signal.sampleRate, static_cast<int>(facts.signal.channels.size()),
                        false, filters);
    meter.add(facts.signal, 0);
    return meter.integratedLoudness();
}

// The gain that brings the held signal, trimmed by `trim`, to `target` through the limiter
// at `ceilingDb`, which takes some of any gain it works on: found by the secant method on the
// signal in memory, before anything is encoded. Where the limiter has no work the loudness
// follows the gain one to one: an untrimmed line then needs no measurement at all.
double limitedGain(const VoiceFacts& facts, const std::string& trim, double target,
                   double ceilingDb, const std::string& limiter) {
    double gain = target - *facts.loudness;
    const double peakDb = facts.peak > 0 ? 20 * std::log10(facts.peak) : -HUGE_VAL;
    const auto idle = [&](double atGain) { return peakDb + atGain <= ceilingDb; };
    if (trim.empty() && idle(gain)) return gain;
    std::optional<std::pair<double, double>> previous;  // gain, loudness
    for (int step = 0; step < kGainSteps; ++step) {
        const auto loudness =
            loudnessAfter(facts, joined(trim, formatted("volume=%.4fdB,", gain) + limiter));
        if (!loudness || std::fabs(target - *loudness) <= kGainWithin) return gain;
        // A limiter at work passes about half of any more gain on to the loudness.
        double slope = idle(gain) ? 1.0 : kFirstLimitedSlope;
        if (previous && std::fabs(*loudness - previous->second) > 1e-6)
            slope = (*loudness - previous->second) / (gain - previous->first);
        previous = std::pair{gain, *loudness};
        gain += std::clamp(target - *loudness, -kLargestGainStep, kLargestGainStep) /
                std::clamp(slope, 0.1, 1.0);
        // After a miss this small the step lands well within what the decoded output may
        // miss by, which its own measurement checks: measuring it here as well costs a pass.
        if (std::fabs(target - *loudness) <= kUnmeasuredMiss) return gain;
    }
    return gain;
}

}  // namespace

bool needsVoiceFilters(const EncodeOptions& options) {
    return options.trimPad || options.denoise || (options.limit && options.loudnessTarget);
}

VoiceFacts measureVoice(codec::PcmSource& input, const EncodeOptions& options,
                        const codec::StreamFormat& format) {
    VoiceFacts facts;
    holdInput(input, format, options.denoise ? kNoiseReduction : "",
              options.trimPad || options.loudnessTarget, facts);
    if (options.trimPad)
        facts.silences = findSilences(facts.signal, silenceThresholdDb(facts.loudness));
    return facts;
}

VoicePlan planVoice(const VoiceFacts& facts, const EncodeOptions& options,
                    const codec::StreamFormat& format, const NoticeSink& notice) {
    VoicePlan plan;
    if (options.denoise) notice("background noise reduced");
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
    const std::string limiter =
        formatted("alimiter=limit=%.6f", std::pow(10.0, options.limitCeilingDb / 20)) +
        ":level=0:latency=1";
    plan.gain = limited ? limitedGain(facts, plan.filters, target + options.gainCorrectionDb,
                                      options.limitCeilingDb, limiter)
                        : loudnessGainDb(facts.loudness, facts.peak, target);
    if (!facts.loudness)
        notice("too short or too quiet to measure its loudness; left as it is");
    else if (!limited)
        notice(formatted("loudness %.2f LUFS; ", *facts.loudness) +
               formatted("gain %+.2f dB", plan.gain));
    if (plan.gain != 0.0)
        plan.filters = joined(plan.filters, formatted("volume=%.4fdB", plan.gain));
    if (limited) {
        plan.filters = joined(plan.filters, limiter);
        if (facts.peak > 0)
            plan.limiterReductionDb =
                std::max(0.0, 20 * std::log10(facts.peak) + plan.gain - options.limitCeilingDb);
    }
    return plan;
}

}  // namespace tembrix::xwmaconv::pipeline
