/*
 * Runs the converter as a separate process on files in a temporary folder and judges it by exit
 * status, error text and the files left behind. Good input is a synthetic chord whose encoded
 * result is decoded through FFmpeg and compared with the source or checked for its rate. Bad input
 * comes from a table of malformed WAV images, each run through the same parameterized test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ToolRun.h"
#include "encoder_TestAudio.h"

namespace tembrix::wma {
namespace {

using testing::decodeWithFfmpeg;
using testing::snrDb;
using testing::waveFile;
using xwmaconv::testing::readFile;
using xwmaconv::testing::runXwmaconv;
using xwmaconv::testing::TempFolder;
using xwmaconv::testing::writeFile;

// Channel c gets its second tone at 880 + c Hz, so channels differ slightly. The peaks add up to
// at most 7000, well inside the 16-bit range, so the WAV writer does not clip.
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

// The chord passes through a.wav, b.xwm, c.wav and d.xwm, so the final file has been encoded
// twice.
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
    // The input is already at 44100 Hz, so not even a resampling notice is expected.
    EXPECT_EQ(again.standardError, "");
    const auto decoded = decodeWithFfmpeg(folder / "d.xwm");
    EXPECT_TRUE(decoded.complaints.empty());
    ASSERT_EQ(decoded.channels.size(), 2u);
    // The comparison is with the original chord and not with c.wav, so losses of both encodings
    // count. It is made without searching for a shift, so added delay would fail it as well.
    EXPECT_GE(snrDb(audio.channels[0], decoded.channels[0]), 20.0);
}

TEST(EncoderCommandLine, RateXwmaCannotCarryIsResampledWithOneNotice) {
    TempFolder folder;
    writeFile(folder / "in.wav", waveFile(chord(48000, 1, 0.3)));
    const auto run =
        runXwmaconv({"-b", "32000", (folder / "in.wav").string(), (folder / "out.xwm").string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // Each line ends in one newline, so counting newlines counts notices; the run must still
    // succeed.
    EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1);
    const auto decoded = decodeWithFfmpeg(folder / "out.xwm");
    EXPECT_TRUE(decoded.complaints.empty());
    EXPECT_EQ(decoded.sampleRate, 44100);
}

struct BadWave {
    const char* name;
    std::string bytes;
};

// Builds a 44-byte 16-bit WAV header whose sizes follow `dataSize`, whether or not the caller
// appends that many bytes. This lets a case declare more data than it holds.
std::string header(uint16_t formatTag, uint16_t channels, uint32_t dataSize,
                   uint32_t sampleRate = 44100) {
    std::string out = "RIFF";
    auto le = [&out](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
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

std::string badWaveName(const ::testing::TestParamInfo<BadWave>& param) {
    return param.param.name;
}

class EncoderBadInput : public ::testing::TestWithParam<BadWave> {};

TEST_P(EncoderBadInput, FailsWithOneErrorLineAndKeepsTheOldOutput) {
    TempFolder folder;
    writeFile(folder / "bad.wav", GetParam().bytes);
    writeFile(folder / "out.xwm", "old");
    const auto run =
        runXwmaconv({"-b", "32000", (folder / "bad.wav").string(), (folder / "out.xwm").string()});
    EXPECT_EQ(run.exitStatus, 1);
    // Searching backwards from position 0 can only match at the start, so this checks the prefix.
    EXPECT_EQ(run.standardError.rfind("Error: ", 0), 0u) << run.standardError;
    EXPECT_NE(run.standardError.find("bad.wav"), std::string::npos) << run.standardError;
    EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1);
    EXPECT_EQ(readFile(folder / "out.xwm"), "old");
    // Exactly the input and the old output may remain; a leftover partial or temporary file would
    // make the count 3.
    EXPECT_EQ(folder.entries().size(), 2u);
}

// TruncatedData declares 4000 bytes but carries 100, and HeaderOnly stops 10 bytes into the format
// fields. NoFormatChunk passes its length of 20 explicitly, because the literal contains zero
// bytes that would otherwise end the string. UnknownCodec and NoChannels carry the 8 bytes they
// declare, leaving the format field as the odd part. OneHertz holds 10000 samples, which at its
// rate means 10000 seconds. The names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EncoderBadInput,
    ::testing::Values(BadWave{"TruncatedData", header(1, 1, 4000) + std::string(100, '\1')},
                      BadWave{"NoAudio", header(1, 2, 0)},
                      BadWave{"HeaderOnly", header(1, 1, 4000).substr(0, 30)},
                      BadWave{"NoFormatChunk", std::string("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20)},
                      BadWave{"UnknownCodec", header(0x7777, 1, 8) + std::string(8, '\1')},
                      BadWave{"NoChannels", header(1, 0, 8) + std::string(8, '\1')},
                      BadWave{"OneHertz", header(1, 1, 20000, 1) + std::string(20000, '\1')}),
    badWaveName);

}  // namespace
}  // namespace tembrix::wma
