/*
 * Encodes synthetic signals and one recorded sample through encodeAudioFile, decodes the result
 * with FFmpeg and compares it with the input. Most tests go through encodeAndDecode, which also
 * checks the container's header and packet table; the bit rate test parses the file itself, since
 * it needs the data size. Where the encoder keeps the waveform the tests use a signal-to-noise
 * ratio, and where it replaces a band by noise they compare band levels, because the two waveforms
 * then differ by design. Sample values are in 16-bit units throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>
#include <set>
#include <span>
#include <string>

#include "TestAudio.h"
#include "ToolRun.h"
#include "XwmaBytes.h"
#include "xwmaconv/codec/CodedBandwidth.h"
#include "xwmaconv/codec/FormatChoice.h"
#include "xwmaconv/codec/NoiseBands.h"
#include "xwmaconv/container/XwmaContainer.h"
#include "xwmaconv/pipeline/AudioFileReader.h"
#include "xwmaconv/pipeline/EncodeAudioFile.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

using codec::chooseOutputFormat;
using codec::codedBandwidth;
using codec::deriveStreamParameters;
using codec::kNoiseUnderBandDb;
using codec::PcmAudio;

using testing::DecodedAudio;
using testing::decodeWithFfmpeg;
using testing::lowPassed;
using testing::snrDb;
using testing::waveFile;
using xwmaconv::testing::TempFolder;

constexpr double kPi = std::numbers::pi;

using Shape = float (*)(size_t channel, double seconds);

// Calls shape with the channel index and the time in seconds of each frame. Shape is a plain
// function pointer, so a lambda passed here must not capture anything.
PcmAudio makeAudio(int rate, int channels, double seconds, const Shape& shape) {
    PcmAudio audio;
    audio.sampleRate = rate;
    const auto frames = static_cast<size_t>(seconds * rate);
    for (int c = 0; c < channels; ++c) {
        std::vector<float> samples(frames);
        for (size_t i = 0; i < frames; ++i)
            samples[i] = shape(static_cast<size_t>(c), static_cast<double>(i) / rate);
        audio.channels.push_back(std::move(samples));
    }
    return audio;
}

float sweep(double t) {  // 100 Hz to 12 kHz in a second
    // The frequency is the derivative of the phase term, 100 + 11900 t, hence half of 11900 as the
    // square's factor. Past one second it keeps rising, so longer signals have to wrap the time.
    return static_cast<float>(8000 * std::sin(2 * kPi * (100 * t + 5950 * t * t)));
}

float clicks(double t) {  // a short decaying burst every quarter second
    const double since = std::fmod(t, 0.25);
    // The burst decays with a time constant of half a millisecond: after 5 ms the envelope is
    // 20000 times e^-10, less than one 16-bit step. What follows is practically silence, where
    // coding error spread ahead of or behind a click counts.
    return static_cast<float>(20000 * std::exp(-since * 2000) * std::sin(2 * kPi * 3000 * since));
}

float quietToneBetweenSilences(double t) {
    // The tone starts and ends on whole cycles, 300 and 700, so switching it adds no jump in
    // value.
    return t > 0.3 && t < 0.7 ? static_cast<float>(300 * std::sin(2 * kPi * 1000 * t)) : 0.0f;
}

// One row of the round-trip table; name becomes the test's suffix through caseName, so it must be
// unique and made of letters, digits or underscores.
struct Case {
    const char* name;
    int rate;
    int channels;
    uint32_t bitRate;
    Shape shape;
    double minSnrDb;  // far below what the encoder reaches: catches broken coding only
};

EncodeOptions atBitRate(uint32_t bitRate) {
    EncodeOptions options;
    options.bitRate = bitRate;
    return options;
}

// Encodes, checks the header and tables, decodes with FFmpeg; returns the decode.
DecodedAudio encodeAndDecode(const PcmAudio& audio, uint32_t bitRate) {
    TempFolder folder;
    const auto output = folder / "out.xwm";
    xwmaconv::testing::writeFile(folder / "in.wav", waveFile(audio));
    // A notice counts as a failure, so callers must pass a rate and channel count that the encoder
    // takes without converting.
    encodeAudioFile(folder / "in.wav", output, atBitRate(bitRate),
                    [](const std::string& notice) { ADD_FAILURE() << notice; });

    const std::string file = xwmaconv::testing::readFile(output);
    std::string error;
    const auto layout = xwmaconv::testing::parseXwmaBytes(
        std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()), error);
    EXPECT_TRUE(layout) << error;
    // The fatal ASSERT macros need a void function, so a failed parse returns an empty result
    // instead. Callers therefore check the channel count before they index into the decode.
    if (!layout) return {};
    const container::WaveFormat& format = layout->format;
    const auto channels = static_cast<uint32_t>(audio.channels.size());
    EXPECT_EQ(format.formatTag, 0x0161);
    EXPECT_EQ(format.channels, channels);
    EXPECT_EQ(format.sampleRate, static_cast<uint32_t>(audio.sampleRate));
    EXPECT_EQ(format.avgBytesPerSec, bitRate / 8);
    EXPECT_EQ(format.bitsPerSample, 16);
    const std::set<uint16_t> acceptedBlockAligns = {929,  1487, 1280, 2230, 8917, 8192, 4459, 5945,
                                                    2304, 1536, 1485, 1008, 2731, 4096, 6827, 5462};
    EXPECT_TRUE(acceptedBlockAligns.contains(format.blockAlign)) << format.blockAlign;
    // The data must consist of whole packets of blockAlign bytes, with one dpds entry for each
    // packet.
    EXPECT_EQ(layout->dataSize % format.blockAlign, 0u);
    EXPECT_EQ(layout->dpds.size(), layout->dataSize / format.blockAlign);
    // The entries are running totals of decoded bytes. Each must fall on a whole frame of 16-bit
    // samples, 4 bytes for stereo, and exceed the one before, so every packet after the first adds
    // output.
    for (size_t i = 0; i < layout->dpds.size(); ++i) {
        EXPECT_EQ(layout->dpds[i] % (2 * channels), 0u);
        if (i > 0) {
            EXPECT_GT(layout->dpds[i], layout->dpds[i - 1]);
        }
    }

    DecodedAudio decoded = decodeWithFfmpeg(output);
    // The message is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(decoded.complaints.empty()) << decoded.complaints.front();
    EXPECT_EQ(decoded.channels.size(), channels);
    // The last total divided by the frame size is the decoded length: 8192 bytes of stereo would
    // be 2048 frames. The next check lets the decode be longer than the input, through padding,
    // but not shorter.
    EXPECT_EQ(decoded.channels.front().size(), layout->dpds.back() / (2 * channels));
    EXPECT_GE(decoded.channels.front().size(), audio.frameCount());
    return decoded;
}

class EncoderRoundTrip : public ::testing::TestWithParam<Case> {};

// The SNR is measured below the band edge the encoder codes at this rate (with room for the
// edge's slope): above it the signal is left out on purpose.
TEST_P(EncoderRoundTrip, DecodesCleanlyAlignedAtSampleZero) {
    const Case& c = GetParam();
    const PcmAudio audio = makeAudio(c.rate, c.channels, 1.0, c.shape);
    const DecodedAudio decoded = encodeAndDecode(audio, c.bitRate);
    ASSERT_EQ(decoded.channels.size(), audio.channels.size());
    // Derives the band edge from the same rate, channels and bit rate as the encode, so the limit
    // follows the encoder's own choice. A tenth is taken off: an edge at 10000 Hz would be
    // measured up to 9000 Hz.
    const double edge = 0.9 * codedBandwidth(deriveStreamParameters(
                                  chooseOutputFormat(c.rate, c.channels, c.bitRate).format));
    // Input and decode pass through the same filter, so its effect on the signal is common to both
    // and does not count as coding error.
    for (size_t ch = 0; ch < audio.channels.size(); ++ch)
        EXPECT_GE(snrDb(lowPassed(audio.channels[ch], c.rate, edge),
                        lowPassed(decoded.channels[ch], c.rate, edge)),
                  c.minSnrDb)
            << "channel " << ch;
}

// This and the next two adapt a function of time to Shape and ignore the channel, so every channel
// gets the same signal.
float sweepShape(size_t, double time) {
    return sweep(time);
}
float clickShape(size_t, double time) {
    return clicks(time);
}
float quietToneShape(size_t, double time) {
    return quietToneBetweenSilences(time);
}
// Unlike channels make swapped channels or a wrongly undone stereo coding show up as a low ratio,
// which equal channels would hide.
float toneAndSweepShape(size_t channel, double time) {
    return channel == 0 ? static_cast<float>(6000 * std::sin(2 * kPi * 440 * time)) : sweep(time);
}
float sweepAndClicksShape(size_t channel, double time) {
    return channel == 0 ? sweep(time) : clicks(time);
}

std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// The minimum in the last column is set per signal and falls as the bits get scarcer: 25 dB for a
// mono sweep, 3 dB for two unlike channels sharing 20000 bits per second.
INSTANTIATE_TEST_SUITE_P(
    Signals, EncoderRoundTrip,
    ::testing::Values(Case{"Sweep", 44100, 1, 32000, sweepShape, 25},
                      Case{"ClickTrain", 44100, 1, 32000, clickShape, 12},
                      Case{"QuietToneBetweenSilences", 48000, 2, 64000, quietToneShape, 20},
                      Case{"StereoDifferentChannels", 32000, 2, 48000, toneAndSweepShape, 20},
                      Case{"NoiseCodingStereo", 44100, 2, 32000, sweepAndClicksShape, 10},
                      Case{"LowestRate", 22050, 2, 20000, sweepAndClicksShape, 3}),
    caseName);

// Whole packets bring the stream near its nominal rate: the lead-in frames and the last
// packet's padding come out of the same budget, and a short clip is never cut well below it.
TEST(EncoderRealBitRate, WholePacketsStayNearTheNominalRate) {
    struct RateCase {
        double seconds;
        uint32_t bitRate;
        double lowest, highest;  // real over nominal rate
    };
    // The half-second clip may exceed its rate by 60 percent, because the lead-in and the rounding
    // up to whole packets weigh more on a small file. Its nominal size is 2000 bytes, so 1900 to
    // 3200 pass.
    const RateCase cases[] = {{4.44, 48000, 0.95, 1.05},
                              {6.95, 48000, 0.95, 1.05},
                              {5.3, 32000, 0.95, 1.05},
                              {0.5, 32000, 0.95, 1.6}};
    for (const RateCase& c : cases) {
        // Wrapping the time restarts the sweep every second; unwrapped, it would pass half the
        // sample rate before two seconds are over. The peaks of 8000 and 20000 add up to 28000,
        // still within 16 bits.
        const PcmAudio audio = makeAudio(44100, 1, c.seconds, [](size_t, double t) {
            return sweep(std::fmod(t, 1.0)) + clicks(t);
        });
        TempFolder folder;
        xwmaconv::testing::writeFile(folder / "in.wav", waveFile(audio));
        // Notices are ignored here, as the test is about size alone.
        encodeAudioFile(folder / "in.wav", folder / "out.xwm", atBitRate(c.bitRate),
                        [](const std::string&) {});
        const std::string file = xwmaconv::testing::readFile(folder / "out.xwm");
        std::string error;
        const auto layout = xwmaconv::testing::parseXwmaBytes(
            std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()), error);
        ASSERT_TRUE(layout) << error;
        // Bytes of packet data over the bytes the nominal rate would take: 4.44 s at 48000 bits
        // per second is 26640 bytes. Headers are not counted.
        const double ratio = layout->dataSize / (c.seconds * c.bitRate / 8);
        EXPECT_GE(ratio, c.lowest) << c.seconds << " s at " << c.bitRate;
        EXPECT_LE(ratio, c.highest) << c.seconds << " s at " << c.bitRate;
    }
}

// Takes what lies below low away from what lies below high. The subtraction works because both
// parts come from the same samples and keep their positions; a shift between them would leave low
// frequencies in the band.
std::vector<float> bandPassed(const std::vector<float>& samples, int rate, double low,
                              double high) {
    std::vector<float> band = lowPassed(samples, rate, high);
    const std::vector<float> below = lowPassed(samples, rate, low);
    for (size_t i = 0; i < band.size(); ++i) band[i] -= below[i];
    return band;
}

// Mean power of the first count samples of the band, in dB relative to one 16-bit step. count must
// not be zero or exceed the length of samples. The tiny addend keeps the logarithm finite for
// silence, which reads -90 dB.
double bandLevelDb(const std::vector<float>& samples, size_t count, int rate, double low,
                   double high) {
    const std::vector<float> band = bandPassed(samples, rate, low, high);
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += static_cast<double>(band[i]) * band[i];
    return 10 * std::log10(sum / static_cast<double>(count) + 1e-9);
}

// Where the stream codes high bands as noise, a band of noise above the coded range decodes
// as noise of its own level less the set margin, not as silence and not louder.
TEST(EncoderNoiseBands, DecodeWithTheBandsLevel) {
    struct NoiseCase {
        int rate;
        int channels;
        uint32_t bitRate;
        double low, high;  // the noise band, well inside the high bands
    };
    const NoiseCase cases[] = {{44100, 1, 20000, 10000, 14000}, {44100, 2, 32000, 12000, 16000}};
    // One generator serves all channels and cases, so the channels get different noise. The
    // distribution's algorithm is left to the standard library, so exact samples may differ
    // between builds; that is fine here because levels are compared with a tolerance.
    std::mt19937 random(7);
    std::normal_distribution<float> gauss(0.0f, 4000.0f);
    for (const NoiseCase& c : cases) {
        PcmAudio audio;
        audio.sampleRate = c.rate;
        for (int ch = 0; ch < c.channels; ++ch) {
            std::vector<float> white(static_cast<size_t>(c.rate));
            for (float& v : white) v = gauss(random);
            std::vector<float> samples = bandPassed(white, c.rate, c.low, c.high);
            // A steady 1 kHz tone gives the encoder something to code well below the noise band.
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] += static_cast<float>(3000 * std::sin(2 * kPi * 1000 * i / c.rate));
            audio.channels.push_back(std::move(samples));
        }
        const DecodedAudio decoded = encodeAndDecode(audio, c.bitRate);
        ASSERT_EQ(decoded.channels.size(), audio.channels.size());
        // The decode may be longer than the input, so both levels are taken over the input's
        // length; otherwise trailing padding would lower the decoded mean.
        const size_t count = audio.frameCount();
        // Measures 300 Hz inside each edge, 10300 to 13700 Hz in the first case, to keep the
        // filter slopes out of the level.
        const double margin = 300;
        // The expected level is the input's less kNoiseUnderBandDb, within 3 dB either way: a
        // dropped band falls far below it and an unattenuated or amplified one may rise above it.
        for (size_t ch = 0; ch < audio.channels.size(); ++ch)
            EXPECT_NEAR(
                bandLevelDb(decoded.channels[ch], count, c.rate, c.low + margin, c.high - margin),
                bandLevelDb(audio.channels[ch], count, c.rate, c.low + margin, c.high - margin) -
                    kNoiseUnderBandDb,
                3.0)
                << c.rate << " Hz, " << c.channels << " channels, channel " << ch;
    }
}

// Where the coded range reaches into the high bands, those bands keep their waveform.
TEST(EncoderNoiseBands, CodedRangeKeepsItsWaveform) {
    const int rate = 22050;
    const PcmAudio audio = makeAudio(rate, 1, 1.0, [](size_t, double t) {
        return static_cast<float>(6000 * std::sin(2 * kPi * 1000 * t) +
                                  3000 * std::sin(2 * kPi * 8000 * t));
    });
    const DecodedAudio decoded = encodeAndDecode(audio, 48000);
    ASSERT_EQ(decoded.channels.size(), 1u);
    // Uses the ratio, not the level, around the 8 kHz tone: unrelated noise put in its place would
    // score 0 dB or less even at the right loudness.
    EXPECT_GE(snrDb(bandPassed(audio.channels[0], rate, 7500, 8500),
                    bandPassed(decoded.channels[0], rate, 7500, 8500)),
              15.0);
}

TEST(EncoderRoundTripSilence, DecodesToSilence) {
    const PcmAudio audio = makeAudio(22050, 1, 1.0, [](size_t, double) { return 0.0f; });
    const DecodedAudio decoded = encodeAndDecode(audio, 32000);
    ASSERT_FALSE(decoded.channels.empty());
    float peak = 0;
    for (float v : decoded.channels.front()) peak = std::max(peak, std::fabs(v));
    // A silent reference has no power to form a ratio with, so the decoded peak is bounded
    // instead, to less than one 16-bit step.
    EXPECT_LT(peak, 1.0f);
}

TEST(EncoderRoundTripSample, AlarmKeepsItsShape) {
    const std::filesystem::path sample =
        std::filesystem::path(TEMBRIX_TESTDATA_DIR) / "xwma" / "Alarm01.wav";
    // The sample is optional: without it the test is reported as skipped, not failed.
    if (!std::filesystem::exists(sample)) GTEST_SKIP() << "sample absent: " << sample;
    AudioFileReader input(sample);
    // Asks for the file's own rate and channel count, so the samples are not resampled or mixed
    // before they serve as the reference.
    input.convertTo(input.sampleRate(), input.channels());
    PcmAudio audio;
    audio.sampleRate = input.sampleRate();
    audio.channels.resize(static_cast<size_t>(input.channels()));
    // The body is empty because read does the work: it fills audio, whose channels were sized
    // above, and the loop ends when it returns 0.
    while (input.read(audio, 1 << 16) > 0) {
    }
    const DecodedAudio decoded = encodeAndDecode(audio, 48000);
    ASSERT_EQ(decoded.channels.size(), 2u);
    // Compares the full band without a low-pass, so whatever the encoder leaves out above its band
    // edge counts as error too.
    for (size_t ch = 0; ch < 2; ++ch)
        EXPECT_GE(snrDb(audio.channels[ch], decoded.channels[ch]), 20.0) << "channel " << ch;
}

}  // namespace
}  // namespace tembrix::xwmaconv::pipeline
