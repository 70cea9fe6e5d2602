// How the input's channels are mixed down: a line whose channels are equal keeps its level, and
// no mix passes full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "TestAudio.h"
#include "ToolRun.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

using codec::PcmAudio;

using testing::decodeWithFfmpeg;
using testing::waveFile;
using xwmaconv::testing::runXwmaconv;
using xwmaconv::testing::TempFolder;
using xwmaconv::testing::writeFile;

constexpr int kRate = 44100;
// Samples are floats on the 16-bit scale, so 0 dBFS is a magnitude of 32768, not 1.0.
constexpr double kFullScale = 32768.0;
constexpr double kInputPeakDb = -0.5;

// A 440 Hz tone whose peak is at -0.5 dBFS.
std::vector<float> tone() {
    // -0.5 dB below 32768 is 32768 * 10^(-0.025), about 30935.
    const double amplitude = kFullScale * std::pow(10.0, kInputPeakDb / 20);
    std::vector<float> samples(kRate);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / kRate));
    return samples;
}

// The floor of 1e-9 keeps a silent level finite, at about -270 dB, where log10(0) would be minus
// infinity.
double dbfs(double level) {
    return 20 * std::log10(std::max(level, 1e-9) / kFullScale);
}

// The RMS level of the middle of the line, away from the coder's start and end.
double rmsDb(const std::vector<float>& samples) {
    // The first and last tenths are left out: of 44100 samples, 4410 up to but not including 39690
    // count. An empty line would divide zero by zero.
    const std::size_t from = samples.size() / 10, to = samples.size() * 9 / 10;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double{samples[i]} * samples[i];
    return dbfs(std::sqrt(sum / static_cast<double>(to - from)));
}

struct MixCase {
    const char* name;
    // Makes the input channel with the given index from the tone; called once per channel, in
    // order.
    std::vector<float> (*channel)(const std::vector<float>& tone, int index);
    int inputChannels;
    bool mono;
    double expectedChangeDb;  // of the RMS level against the tone's; NAN for silence
};

std::vector<float> same(const std::vector<float>& tone, int) {
    return tone;
}
// Odd channels are inverted, so an equal-weight mix of a pair cancels to silence.
std::vector<float> antiPhase(const std::vector<float>& tone, int index) {
    std::vector<float> samples = tone;
    if (index % 2 == 1)
        for (float& sample : samples) sample = -sample;
    return samples;
}
// With one of two channels silent, averaging halves the tone: 20 * log10(0.5) is about -6.02 dB.
std::vector<float> firstOnly(const std::vector<float>& tone, int index) {
    return index == 0 ? tone : std::vector<float>(tone.size(), 0.0f);
}

TEST(AudioFileReaderMix, EqualChannelsKeepTheirLevelAndNoMixPassesFullScale) {
    const MixCase cases[] = {
        {"StereoEqualToMono", same, 2, true, 0.0},
        {"FivePointOneEqualToStereo", same, 6, false, 0.0},
        {"FivePointOneEqualToMono", same, 6, true, 0.0},
        {"StereoAntiPhaseToMono", antiPhase, 2, true, NAN},
        {"StereoOneSilentToMono", firstOnly, 2, true, 20 * std::log10(0.5)},
    };
    const std::vector<float> line = tone();
    // Measured on the uncoded tone, about 3 dB under its peak, so the comparison below covers both
    // mixing and coding.
    const double toneDb = rmsDb(line);
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.name);
        PcmAudio audio;
        audio.sampleRate = kRate;
        for (int channel = 0; channel < c.inputChannels; ++channel)
            audio.channels.push_back(c.channel(line, channel));
        const TempFolder folder;
        writeFile(folder / "in.wav", waveFile(audio));
        std::vector<std::string> args{"-b", "48000"};
        if (c.mono) args.push_back("-m");
        args.insert(args.end(), {(folder / "in.wav").string(), (folder / "out.xwm").string()});
        const auto run = runXwmaconv(args);
        ASSERT_EQ(run.exitStatus, 0) << run.standardError;
        const auto decoded = decodeWithFfmpeg(folder / "out.xwm");
        // Without -m, six input channels still come out as two.
        ASSERT_EQ(decoded.channels.size(), c.mono ? 1u : 2u);
        for (const auto& channel : decoded.channels) {
            float peak = 0;
            for (const float sample : channel) peak = std::max(peak, std::fabs(sample));
            // Counts samples at the 16-bit maximum or beyond, in either direction.
            const auto clipped = std::count_if(channel.begin(), channel.end(), [](float sample) {
                return std::fabs(sample) >= 32767.0f;
            });
            // The coder may ring a little past the input's peak, never to full scale.
            EXPECT_LE(dbfs(peak), kInputPeakDb + 0.25);
            EXPECT_EQ(clipped, 0);
            // NAN compares unequal to everything, itself included, so the silent case needs isnan.
            // Its limit is -60 dBFS, not exact zero, because lossy coding may leave a trace.
            if (std::isnan(c.expectedChangeDb))
                EXPECT_LT(rmsDb(channel), -60.0);
            else
                EXPECT_NEAR(rmsDb(channel) - toneDb, c.expectedChangeDb, 0.5);
        }
    }
}

}  // namespace
}  // namespace tembrix::xwmaconv::pipeline
