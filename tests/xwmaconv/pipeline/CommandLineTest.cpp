/*
 * Runs the converter as a command and judges it by exit status, standard error and the files it
 * leaves behind. Good input comes from chord, is written into a temporary folder and converted,
 * and the result is decoded with FFmpeg and compared by signal-to-noise ratio. Bad input is built
 * byte by byte: header writes a 44-byte WAV header, and withBits and shortFormat patch it at fixed
 * offsets, so those offsets depend on the order of the writes in header. The table of bad files
 * then goes through one parameterized test that also checks an existing output survives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "TestAudio.h"
#include "ToolRun.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

using codec::PcmAudio;

using testing::decodeWithFfmpeg;
using testing::snrDb;
using testing::waveFile;
using xwmaconv::testing::readFile;
using xwmaconv::testing::runXwmaconv;
using xwmaconv::testing::TempFolder;
using xwmaconv::testing::writeFile;

// Sample values are in 16-bit units: the two sines reach 7000 at most, so nothing clips. The upper
// tone is 880 Hz on channel 0 and 881 Hz on channel 1, so the channels are not copies.
PcmAudio chord(int rate, int channels, double seconds) {
    PcmAudio audio;
    audio.sampleRate = rate;
    for (int c = 0; c < channels; ++c) {
        std::vector<float> samples(static_cast<size_t>(seconds * rate));
        for (size_t i = 0; i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            samples[i] = static_cast<float>(4000 * std::sin(2 * std::numbers::pi * 330 * t) +
                                            3000 * std::sin(2 * std::numbers::pi * (880 + c) * t));
        }
        audio.channels.push_back(std::move(samples));
    }
    return audio;
}

TEST(EncoderCommandLine, WavToXwmaToWavToXwmaKeepsTheSound) {
    TempFolder folder;
    const PcmAudio audio = chord(44100, 2, 0.5);
    writeFile(folder / "a.wav", waveFile(audio));
    ASSERT_EQ(runXwmaconv({"-b", "32000", (folder / "a.wav").string(), (folder / "b.xwm").string()})
                  .exitStatus,
              0);
    ASSERT_EQ(runXwmaconv({"-b", "32000", (folder / "b.xwm").string(), (folder / "c.wav").string()})
                  .exitStatus,
              0);
    const auto again =
        runXwmaconv({"-b", "32000", (folder / "c.wav").string(), (folder / "d.xwm").string()});
    ASSERT_EQ(again.exitStatus, 0) << again.standardError;
    EXPECT_EQ(again.standardError, "");
    const auto decoded = decodeWithFfmpeg(folder / "d.xwm");
    EXPECT_TRUE(decoded.complaints.empty());
    ASSERT_EQ(decoded.channels.size(), 2u);
    // The reference is the first chord, not c.wav, so the losses of both encodings count together.
    // 20 dB allows an error power of one hundredth of the signal's.
    EXPECT_GE(snrDb(audio.channels[0], decoded.channels[0]), 20.0);
}

TEST(EncoderCommandLine, RateXwmaCannotCarryIsResampledWithOneNotice) {
    TempFolder folder;
    writeFile(folder / "in.wav", waveFile(chord(48000, 1, 0.3)));
    const auto run =
        runXwmaconv({"-b", "32000", (folder / "in.wav").string(), (folder / "out.xwm").string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // Counting line ends pins the notice to a single line, so a second message fails even though
    // the conversion succeeds.
    EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1);
    const auto decoded = decodeWithFfmpeg(folder / "out.xwm");
    EXPECT_TRUE(decoded.complaints.empty());
    EXPECT_EQ(decoded.sampleRate, 44100);
}

// The name becomes part of the test's name through badWaveName. The bytes are a std::string
// because the files contain zero bytes, which would end a C string early.
struct BadWave {
    const char* name;
    std::string bytes;
    const char* reason = "";
};

// Describes 16-bit samples. The fields that other helpers patch lie at byte 4 (RIFF size), 16 (fmt
// size), 32 (frame size) and 34 (bits per sample); the samples start at byte 44. dataSize is
// written as given, so a caller can announce more data than it appends.
std::string header(uint16_t formatTag, uint16_t channels, uint32_t dataSize,
                   uint32_t sampleRate = 44100) {
    std::string out = "RIFF";
    // Appends the n low bytes of v, lowest first: 44100 is 0xAC44, so four bytes come out as 44 AC
    // 00 00.
    auto le = [&out](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // The RIFF size leaves out its own 8 bytes: 44 header bytes less 8 is 36, plus the data.
    le(36 + dataSize, 4);
    out += "WAVEfmt ";
    le(16, 4);
    le(formatTag, 2);
    le(channels, 2);
    le(sampleRate, 4);
    le(sampleRate * channels * 2, 4);
    le(channels * 2u, 2);
    le(16, 2);
    out += "data";
    le(dataSize, 4);
    return out;
}

// Channel counts FFmpeg knows no layout for: even channels carry the sound and go left, odd
// ones are silent and go right.
TEST(EncoderCommandLine, ChannelCountsWithoutAKnownLayoutAreMixedDown) {
    const PcmAudio tone = chord(44100, 1, 0.3);
    for (const int channels : {9, 17, 25, 64}) {
        PcmAudio audio;
        audio.sampleRate = tone.sampleRate;
        // With 9 channels, five carry the tone and four are silent.
        for (int c = 0; c < channels; ++c)
            audio.channels.push_back(c % 2 == 0 ? tone.channels[0]
                                                : std::vector<float>(tone.frameCount(), 0.0f));
        TempFolder folder;
        writeFile(folder / "in.wav", waveFile(audio));
        const auto run = runXwmaconv(
            {"-b", "32000", (folder / "in.wav").string(), (folder / "out.xwm").string()});
        ASSERT_EQ(run.exitStatus, 0) << channels << ": " << run.standardError;
        EXPECT_NE(run.standardError.find("mixing " + std::to_string(channels) + " channels"),
                  std::string::npos);
        const auto decoded = decodeWithFfmpeg(folder / "out.xwm");
        ASSERT_EQ(decoded.channels.size(), 2u);
        EXPECT_GE(snrDb(tone.channels[0], decoded.channels[0]), 15.0) << channels;
        // A silent right channel differs from the tone by the whole tone, which is about 0 dB; the
        // tone leaking in at its own level would score far higher.
        EXPECT_LT(snrDb(tone.channels[0], decoded.channels[1]), 1.0) << channels;
    }
}

// Float samples that are not numbers encode as silence, infinite ones as full scale.
TEST(EncoderCommandLine, NonFiniteFloatSamplesEncode) {
    const PcmAudio tone = chord(44100, 1, 0.5);
    std::vector<float> samples = tone.channels[0];
    // Float WAV samples have full scale at 1.0, so the 16-bit units are scaled down; the decode is
    // later compared with the unscaled tone.
    for (auto& sample : samples) sample /= 32768.0f;
    samples[1000] = std::numeric_limits<float>::quiet_NaN();
    samples[2000] = std::numeric_limits<float>::infinity();
    samples[3000] = -std::numeric_limits<float>::infinity();
    std::string file = header(3, 1, static_cast<uint32_t>(samples.size() * 4));
    // The length 4 is passed explicitly because the literal has a zero as its second byte and
    // would otherwise end there. The replacement covers the frame size at 32 and the bits per
    // sample at 34.
    file.replace(32, 4, std::string("\4\0\x20\0", 4));  // 4-byte frames of 32 bits
    file.append(reinterpret_cast<const char*>(samples.data()), samples.size() * 4);
    TempFolder folder;
    writeFile(folder / "in.wav", file);
    const auto run =
        runXwmaconv({"-b", "32000", (folder / "in.wav").string(), (folder / "out.xwm").string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const auto decoded = decodeWithFfmpeg(folder / "out.xwm");
    EXPECT_TRUE(decoded.complaints.empty());
    ASSERT_EQ(decoded.channels.size(), 1u);
    // The bound is lower than for clean input: the two full-scale samples alone limit the ratio to
    // about 21 dB over 22050 samples, before any coding loss.
    EXPECT_GE(snrDb(tone.channels[0], decoded.channels[0]), 10.0);
}

// A PCM header whose samples have `bits` bits.
std::string withBits(uint16_t bits) {
    std::string file = header(1, 1, 64) + std::string(64, '\1');
    // The field is two bytes, low byte first, so 64 becomes 40 00 in hex. The rest of the header
    // still describes 16-bit samples.
    file[34] = static_cast<char>(bits & 0xFF);
    file[35] = static_cast<char>(bits >> 8);
    return file;
}

// A 'fmt ' chunk that stops before the bits per sample.
std::string shortFormat() {
    std::string file = header(1, 1, 8) + std::string(8, '\1');
    // Removing the two bytes moves the data chunk up to directly follow the 14 bytes left in the
    // fmt chunk, so the chunks still join.
    file.erase(34, 2);
    file[16] = 14;
    // Must follow the erase, since it uses the new length: 52 bytes become 50, so the size is 42.
    // One byte is enough because the three above it are already zero.
    file[4] = static_cast<char>(file.size() - 8);
    return file;
}

// GoogleTest accepts letters, digits and underscores here, and the names must differ within the
// suite.
std::string badWaveName(const ::testing::TestParamInfo<BadWave>& param) {
    return param.param.name;
}

class EncoderBadInput : public ::testing::TestWithParam<BadWave> {};

TEST_P(EncoderBadInput, FailsWithOneErrorLineAndKeepsTheOldOutput) {
    TempFolder folder;
    writeFile(folder / "bad.wav", GetParam().bytes);
    // An output from an earlier run is put in place first, so that a failure which truncates or
    // deletes it shows.
    writeFile(folder / "out.xwm", "old");
    const auto run =
        runXwmaconv({"-b", "32000", (folder / "bad.wav").string(), (folder / "out.xwm").string()});
    EXPECT_EQ(run.exitStatus, 1);
    // A reverse search limited to position 0 can match at the very start or not at all, so this
    // tests the prefix.
    EXPECT_EQ(run.standardError.rfind("Error: ", 0), 0u) << run.standardError;
    EXPECT_NE(run.standardError.find("bad.wav"), std::string::npos) << run.standardError;
    EXPECT_NE(run.standardError.find(GetParam().reason), std::string::npos) << run.standardError;
    EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1);
    EXPECT_EQ(readFile(folder / "out.xwm"), "old");
    // Two entries are the input and the old output; a leftover temporary file would make a third.
    EXPECT_EQ(folder.entries().size(), 2u);
}

// TruncatedData announces 4000 bytes and holds 100. HeaderOnly stops at byte 30, inside the fmt
// chunk. NoFormatChunk passes its length of 20 because the literal contains zeros. OneHertz holds
// 10000 frames, so it claims to last 10000 seconds. SixtyFiveChannels has 100 complete frames of
// 130 bytes, so its channel count is what is wrong; 64 channels are accepted by the mix-down test
// above.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EncoderBadInput,
    ::testing::Values(
        BadWave{"TruncatedData", header(1, 1, 4000) + std::string(100, '\1')},
        BadWave{"NoAudio", header(1, 2, 0)},
        BadWave{"HeaderOnly", header(1, 1, 4000).substr(0, 30)},
        BadWave{"NoFormatChunk", std::string("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20)},
        BadWave{"UnknownCodec", header(0x7777, 1, 8) + std::string(8, '\1')},
        BadWave{"NoChannels", header(1, 0, 8) + std::string(8, '\1'),
                "the fmt chunk gives 0 channels"},
        BadWave{"OneBitSamples", withBits(1), "unsupported: 1 bits per sample"},
        BadWave{"SixtyFourBitSamples", withBits(64), "unsupported: 64 bits per sample"},
        BadWave{"OneHertz", header(1, 1, 20000, 1) + std::string(20000, '\1')},
        BadWave{"FormatWithoutSampleSize", shortFormat(), "the fmt chunk has 14 bytes"},
        BadWave{"SixtyFiveChannels", header(1, 65, 65 * 200) + std::string(65 * 200, '\1'),
                "unsupported channel count 65"}),
    badWaveName);

}  // namespace
}  // namespace tembrix::xwmaconv::pipeline
