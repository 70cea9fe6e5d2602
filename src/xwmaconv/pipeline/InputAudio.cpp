#include "xwmaconv/pipeline/InputAudio.h"

#include <algorithm>

#include "checkreport/ProblemCode.h"
#include "xwmaconv/codec/PcmAudio.h"
#include "xwmaconv/pipeline/AudioFileReader.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

// Rates outside real recordings: resampling a tiny file at 1 Hz up to a carrier rate would
// turn a few bytes into gigabytes of samples.
constexpr std::int64_t kMinInputRate = 4000;
constexpr std::int64_t kMaxInputRate = 384000;
// The most channels FFmpeg's sample converter takes in.
constexpr std::int64_t kMaxInputChannels = 64;

}  // namespace

void checkInputFormat(std::int64_t sampleRate, std::int64_t channels) {
    if (sampleRate < kMinInputRate || sampleRate > kMaxInputRate)
        throw InputRefusal(checkreport::problem::kAudioRateUnsupported,
                           "unsupported sample rate " + std::to_string(sampleRate) + " Hz (" +
                               std::to_string(kMinInputRate) + " to " +
                               std::to_string(kMaxInputRate) + " Hz are accepted)");
    if (channels > kMaxInputChannels)
        throw InputRefusal(checkreport::problem::kAudioChannelsUnsupported,
                           "unsupported channel count " + std::to_string(channels) + " (up to " +
                               std::to_string(kMaxInputChannels) + " are mixed down)");
}

void checkHasSamples(std::int64_t frames) {
    if (frames == 0)
        throw InputRefusal(checkreport::problem::kAudioNoSamples,
                           "the file holds no audio samples");
}

InputAudioFacts readInputAudio(const std::filesystem::path& file) {
    AudioFileReader reader(file);
    InputAudioFacts facts{reader.formatName(), reader.sampleRate(), reader.channels(), 0};
    checkInputFormat(facts.sampleRate, facts.channels);
    // One channel at the input's rate: every sample decoded, as few converted as can be.
    reader.convertTo(facts.sampleRate, 1);
    constexpr std::size_t kPiece = 65536;
    codec::PcmAudio window;
    window.channels.resize(1);
    while (const auto got = reader.read(window, kPiece)) {
        facts.frames += static_cast<std::int64_t>(got);
        window.channels.front().clear();
    }
    checkHasSamples(facts.frames);
    return facts;
}

}  // namespace tembrix::xwmaconv::pipeline
