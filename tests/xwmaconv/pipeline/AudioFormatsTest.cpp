// Audio of every format the encoding direction reads, made at test time by Debian's ffmpeg,
// and the outputs checked by it: lengths, channels, loudness and peaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>

#include "ShellCommand.h"
#include "TestAudio.h"
#include "ToolRun.h"
#include "xwmaconv/container/Pcm16WavHeader.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

using testing::decodeWithFfmpeg;
using xwmaconv::testing::readFile;
using xwmaconv::testing::runXwmaconv;
using xwmaconv::testing::shell;
using xwmaconv::testing::TempFolder;
using xwmaconv::testing::writeFile;

constexpr double kSeconds = 2.0;

bool haveFfmpeg() {
    static const bool present = shell("ffmpeg -version").has_value();
    return present;
}

#define SKIP_WITHOUT_FFMPEG()                           \
    if (!haveFfmpeg())                                  \
    GTEST_SKIP() << "Debian's ffmpeg is not installed " \
                    "(scripts/install-deps.sh)"

// Makes `file` with ffmpeg from a test tone of `channels` channels at `rate`, with `options`
// before the output (codec and the like).
void makeAudio(const std::filesystem::path& file, int rate, int channels,
               const std::string& options, const std::string& filter = "") {
    const std::string tone = "sine=frequency=440:duration=" + std::to_string(kSeconds) +
                             ":sample_rate=" + std::to_string(rate);
    const auto made = shell("ffmpeg -nostdin -v error -y -f lavfi -i '" + tone + "' " +
                            (filter.empty() ? "" : "-af '" + filter + "' ") + "-ac " +
                            std::to_string(channels) + " " + options + " '" + file.string() + "'");
    ASSERT_TRUE(made.has_value()) << "ffmpeg could not make " << file;
}

// The xWMA block of a .fuz file, as a file of its own.
std::filesystem::path xwmOfFuz(const std::filesystem::path& fuz) {
    const std::string bytes = readFile(fuz);
    const auto lipSize = static_cast<size_t>(static_cast<unsigned char>(bytes[8])) |
                         static_cast<size_t>(static_cast<unsigned char>(bytes[9])) << 8;
    auto xwm = fuz;
    xwm.replace_extension(".block.xwm");
    writeFile(xwm, bytes.substr(12 + lipSize));
    return xwm;
}

// Encodes `input` into an .xwm beside it; the length of that output's decode, in seconds.
double encodedSeconds(const std::filesystem::path& input) {
    auto output = input;
    output.replace_extension(".xwm");
    const auto run = runXwmaconv({input.string(), output.string()});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    const auto decoded = decodeWithFfmpeg(output);
    if (decoded.sampleRate <= 0 || decoded.channels.empty()) {
        ADD_FAILURE() << "no output that decodes";
        return 0;
    }
    return static_cast<double>(decoded.channels.front().size()) / decoded.sampleRate;
}

struct FormatCase {
    const char* name;
    const char* file;
    int rate;
    int channels;
    const char* options;
};

class AudioFormat : public ::testing::TestWithParam<FormatCase> {};

// Every format decodes to the source's length, keeps its channels (at most two) unless mixed
// to mono, and packs into a .fuz with an empty LIP block.
TEST_P(AudioFormat, EncodesToTheSourcesLengthStereoOrMono) {
    SKIP_WITHOUT_FFMPEG();
    const FormatCase& c = GetParam();
    const TempFolder folder;
    const auto input = folder / c.file;
    makeAudio(input, c.rate, c.channels, c.options);
    for (const bool mono : {false, true}) {
        SCOPED_TRACE(mono ? "mono" : "as it is");
        const auto output = folder / (mono ? "line.fuz" : "line.xwm");
        std::vector<std::string> args{"-b", "32000"};
        if (mono) args.push_back("-m");
        args.insert(args.end(), {input.string(), output.string()});
        const auto run = runXwmaconv(args);
        ASSERT_EQ(run.exitStatus, 0) << run.standardError;
        const auto decoded = decodeWithFfmpeg(mono ? xwmOfFuz(output) : output);
        EXPECT_TRUE(decoded.complaints.empty());
        ASSERT_GT(decoded.sampleRate, 0);
        EXPECT_EQ(decoded.channels.size(),
                  mono ? 1u : static_cast<size_t>(std::min(c.channels, 2)));
        const double seconds =
            static_cast<double>(decoded.channels.front().size()) / decoded.sampleRate;
        EXPECT_NEAR(seconds, kSeconds, 0.1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AudioFormat,
    ::testing::Values(FormatCase{"WavMono22k", "a.wav", 22050, 1, "-c:a pcm_s16le"},
                      FormatCase{"WavFloatStereo48k", "a.wav", 48000, 2, "-c:a pcm_f32le"},
                      FormatCase{"Mp3Stereo44k", "a.mp3", 44100, 2, "-c:a libmp3lame -b:a 128k"},
                      FormatCase{"Mp3Mono22k", "a.mp3", 22050, 1, "-c:a libmp3lame"},
                      FormatCase{"VorbisStereo48k", "a.ogg", 48000, 2, "-c:a libvorbis"},
                      FormatCase{"OpusMono48k", "a.opus", 48000, 1, "-c:a libopus"},
                      FormatCase{"FlacStereo44k", "a.flac", 44100, 2, "-c:a flac"},
                      FormatCase{"M4aStereo48k", "a.m4a", 48000, 2, "-c:a aac"},
                      FormatCase{"AdtsMono44k", "a.aac", 44100, 1, "-c:a aac"},
                      FormatCase{"Mp3UnderAnotherName", "a.wav", 44100, 2, "-f mp3"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(AudioFormats, Mp3WithTagsAndCoverArtEncodes) {
    SKIP_WITHOUT_FFMPEG();
    const TempFolder folder;
    ASSERT_TRUE(shell("ffmpeg -nostdin -v error -f lavfi -i color=c=red:s=64x64 -frames:v 1 '" +
                      (folder / "cover.png").string() + "'"));
    makeAudio(folder / "plain.mp3", 44100, 2, "-c:a libmp3lame");
    ASSERT_TRUE(shell("ffmpeg -nostdin -v error -i '" + (folder / "plain.mp3").string() + "' -i '" +
                      (folder / "cover.png").string() +
                      "' -map 0 -map 1 -c copy -id3v2_version 3 -metadata title=Line "
                      "-metadata artist=Voice -disposition:v attached_pic '" +
                      (folder / "tagged.mp3").string() + "'"));
    EXPECT_NEAR(encodedSeconds(folder / "tagged.mp3"), kSeconds, 0.1);
}

class PcmHeaderOverStream : public ::testing::TestWithParam<FormatCase> {};

// A WAV file whose 16-bit PCM header holds MP3 or ADTS AAC data is read as what the data is,
// not as noise of a third of the length: the reader's short look at the data is long enough
// for the longest MP3 frames and for 5.1 AAC. FFmpeg reads the last of several data chunks,
// so a stream behind a first chunk of plain samples is found as well.
TEST_P(PcmHeaderOverStream, EncodesTheStreamItHolds) {
    SKIP_WITHOUT_FFMPEG();
    const FormatCase& c = GetParam();
    const TempFolder folder;
    makeAudio(folder / c.file, c.rate, c.channels, c.options);
    const std::string stream = readFile(folder / c.file);
    std::string samples(1000, '\0');
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<char>(1 + i * 37 % 200);
    for (const bool afterSamples : {false, true}) {
        SCOPED_TRACE(afterSamples ? "behind a data chunk of samples" : "in the only data chunk");
        // The data chunk holds the stream exactly: a cut or padded last AAC frame fails to
        // decode.
        auto header = container::buildPcm16WavHeader(static_cast<uint16_t>(c.channels),
                                                     static_cast<uint32_t>(c.rate), 0);
        const auto sizeBytes = [](size_t size) {
            std::string bytes(4, '\0');
            for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>(size >> (8 * i));
            return bytes;
        };
        std::string file(header.begin(), header.end() - 4);
        if (afterSamples) file += sizeBytes(samples.size()) + samples + "data";
        file += sizeBytes(stream.size()) + stream;
        file.replace(4, 4, sizeBytes(file.size() - 8));
        writeFile(folder / "line.wav", file);
        // Without gapless information the MP3 decoder's delay comes on top.
        EXPECT_NEAR(encodedSeconds(folder / "line.wav"), kSeconds, 0.25);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PcmHeaderOverStream,
    ::testing::Values(FormatCase{"Mp3At320kAnd32k", "a.mp3", 32000, 2,
                                 "-c:a libmp3lame -b:a 320k -id3v2_version 0 -write_xing 0"},
                      FormatCase{"Aac51At640k", "a.aac", 48000, 6, "-c:a aac -b:a 640k"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct RefusedCase {
    const char* name;
    const char* file;
    std::function<void(const std::filesystem::path&)> make;
    const char* output;
    const char* reason;
};

class RefusedInput : public ::testing::TestWithParam<RefusedCase> {};

// Refused inputs name the reason, and an earlier output stays as it was.
TEST_P(RefusedInput, FailsWithTheReasonAndKeepsTheEarlierOutput) {
    SKIP_WITHOUT_FFMPEG();
    const RefusedCase& c = GetParam();
    const TempFolder folder;
    const auto input = folder / c.file;
    c.make(input);
    const auto output = folder / c.output;
    writeFile(output, "earlier output");
    const auto run = runXwmaconv({input.string(), output.string()});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.standardError.find(c.reason), std::string::npos) << run.standardError;
    EXPECT_EQ(readFile(output), "earlier output");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    ::testing::Values(
        RefusedCase{"ZeroLength", "a.mp3", [](const auto& file) { writeFile(file, ""); }, "a.xwm",
                    "an empty file, not audio that can be read"},
        RefusedCase{"TextNamedMp3", "a.mp3",
                    [](const auto& file) { writeFile(file, "These are the lines of a script.\n"); },
                    "a.xwm", "not audio that can be read"},
        RefusedCase{"PcmNamedXwmToWav", "a.xwm",
                    [](const auto& file) { makeAudio(file, 44100, 1, "-f wav"); }, "a.wav",
                    "holds WAV audio, not xWMA"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using Damage = std::function<void(std::string& bytes)>;

Damage cutToHalf() {
    return [](std::string& bytes) { bytes.resize(bytes.size() / 2); };
}

// 2000 bytes from a third of the way in, overwritten with a pattern.
Damage garbled() {
    return [](std::string& bytes) {
        for (size_t i = bytes.size() / 3; i < std::min(bytes.size(), bytes.size() / 3 + 2000); ++i)
            bytes[i] = static_cast<char>(i * 37);
    };
}

// Everything from a quarter of the way in set to 0xFF.
Damage allOnesFromAQuarter() {
    return [](std::string& bytes) {
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 4), bytes.end(),
                  '\xff');
    };
}

// One byte of the file set to `value`; offsets into what Debian's ffmpeg makes of the test tone.
Damage byteSet(size_t offset, char value) {
    return [offset, value](std::string& bytes) { bytes.at(offset) = value; };
}

struct DamagedCase {
    const char* name;
    const char* file;
    const char* options;
    Damage damage;
    const char* reason;
};

void PrintTo(const DamagedCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class DamagedAudio : public ::testing::TestWithParam<DamagedCase> {};

// Damaged data is named as such, with its format, in our words: FFmpeg's codes would speak of
// memory or permissions, or give a bare number.
TEST_P(DamagedAudio, IsNamedAsDamagedInOurOwnWords) {
    SKIP_WITHOUT_FFMPEG();
    const DamagedCase& c = GetParam();
    const TempFolder folder;
    const auto input = folder / c.file;
    makeAudio(input, 44100, 2, c.options);
    std::string bytes = readFile(input);
    c.damage(bytes);
    writeFile(input, bytes);
    const auto output = folder / "line.xwm";
    writeFile(output, "earlier output");
    const auto run = runXwmaconv({input.string(), output.string()});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError.rfind("Error: " + input.string() + ": " + c.reason, 0), 0u)
        << run.standardError;
    EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1);
    for (const char* misleading : {"allocate", "not permitted", "Error number", "Invalid data"})
        EXPECT_EQ(run.standardError.find(misleading), std::string::npos) << run.standardError;
    EXPECT_EQ(readFile(output), "earlier output");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedAudio,
    ::testing::Values(DamagedCase{"AdtsAacCutShort", "a.aac", "-c:a aac", cutToHalf(),
                                  "the AAC data is damaged: decoding packet "},
                      DamagedCase{"AdtsAacGarbled", "a.aac", "-c:a aac", garbled(),
                                  "the AAC data is damaged: decoding packet "},
                      // FFmpeg's AAC decoder answers this one with a bare "Error number -50531338".
                      DamagedCase{"AdtsAacOneByteChanged", "a.aac", "-c:a aac", byteSet(16566, 39),
                                  "the AAC data is damaged: decoding packet "},
                      // ... and this one with "Operation not permitted".
                      DamagedCase{"M4aOneByteChanged", "a.m4a", "-c:a aac", byteSet(31247, '\x8e'),
                                  "the AAC data is damaged: decoding packet "},
                      DamagedCase{"M4aGarbled", "a.m4a", "-c:a aac", garbled(),
                                  "the AAC data is damaged: decoding packet "},
                      DamagedCase{"M4aCutBeforeItsIndex", "a.m4a", "-c:a aac", cutToHalf(),
                                  "the MP4 data is damaged: its headers cannot be read"},
                      DamagedCase{"Mp3Garbled", "a.mp3", "-c:a libmp3lame", garbled(),
                                  "the MP3 data is damaged: decoding packet "},
                      DamagedCase{"Mp3AllOnes", "a.mp3", "-c:a libmp3lame", allOnesFromAQuarter(),
                                  "the MP3 data is damaged: decoding packet "},
                      DamagedCase{"FlacCutShort", "a.flac", "-c:a flac", cutToHalf(),
                                  "the FLAC data is damaged: decoding packet "},
                      DamagedCase{"FlacGarbled", "a.flac", "-c:a flac", garbled(),
                                  "the FLAC data is damaged: decoding packet "},
                      DamagedCase{"VorbisCutShort", "a.ogg", "-c:a libvorbis", cutToHalf(),
                                  "the Ogg data is damaged: its headers cannot be read"},
                      DamagedCase{"VorbisGarbled", "a.ogg", "-c:a libvorbis", garbled(),
                                  "the Ogg data is damaged: its headers cannot be read"},
                      DamagedCase{"OpusCutShort", "a.opus", "-c:a libopus", cutToHalf(),
                                  "the Ogg data is damaged: its headers cannot be read"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A cut-off MP3 is converted as far as it goes: players do the same, and the file says
// nothing of its own length to check against.
TEST(AudioFormats, TruncatedMp3EncodesWhatItHolds) {
    SKIP_WITHOUT_FFMPEG();
    const TempFolder folder;
    makeAudio(folder / "whole.mp3", 44100, 1, "-c:a libmp3lame");
    const std::string whole = readFile(folder / "whole.mp3");
    writeFile(folder / "cut.mp3", whole.substr(0, whole.size() / 2 + 77));
    EXPECT_NEAR(encodedSeconds(folder / "cut.mp3"), kSeconds / 2, 0.2);
}

// xWMA bytes under any name go into an .xwm or .fuz output unchanged, never coded again.
TEST(AudioFormats, XwmaInputIsCopiedOrPackedByteForByte) {
    SKIP_WITHOUT_FFMPEG();
    const TempFolder folder;
    makeAudio(folder / "source.wav", 44100, 1, "-c:a pcm_s16le");
    ASSERT_EQ(
        runXwmaconv({(folder / "source.wav").string(), (folder / "xwma.wav").string() + ".xwm"})
            .exitStatus,
        0);
    std::filesystem::rename(folder / "xwma.wav.xwm", folder / "xwma.wav");
    const std::string xwma = readFile(folder / "xwma.wav");
    writeFile(folder / "line.lip", "LIP data");
    const auto copy = runXwmaconv(
        {"-b", "48000", (folder / "xwma.wav").string(), (folder / "copy.xwm").string()});
    ASSERT_EQ(copy.exitStatus, 0) << copy.standardError;
    EXPECT_EQ(readFile(folder / "copy.xwm"), xwma);
    ASSERT_EQ(runXwmaconv({"-l", (folder / "line.lip").string(), (folder / "xwma.wav").string(),
                           (folder / "line.fuz").string()})
                  .exitStatus,
              0);
    EXPECT_EQ(readFile(folder / "line.fuz"), tembrix::testing::fuzOf("LIP data", xwma));
    ASSERT_EQ(
        runXwmaconv({(folder / "xwma.wav").string(), (folder / "empty.fuz").string()}).exitStatus,
        0);
    EXPECT_EQ(readFile(folder / "empty.fuz"), tembrix::testing::fuzOf("", xwma));
}

// The layout of a container without LIP data: the header's LIP length is 0 and the xWMA file
// starts at byte 12.
TEST(AudioFormats, FuzWithoutLipHasAnEmptyLipBlock) {
    SKIP_WITHOUT_FFMPEG();
    const TempFolder folder;
    makeAudio(folder / "line.mp3", 44100, 2, "-c:a libmp3lame");
    ASSERT_EQ(
        runXwmaconv({(folder / "line.mp3").string(), (folder / "line.fuz").string()}).exitStatus,
        0);
    const std::string fuz = readFile(folder / "line.fuz");
    ASSERT_GT(fuz.size(), 24u);
    EXPECT_EQ(fuz.substr(0, 12), std::string("FUZE\1\0\0\0\0\0\0\0", 12));
    EXPECT_EQ(fuz.substr(12, 4), "RIFF");
    EXPECT_EQ(fuz.substr(20, 4), "XWMA");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"line.fuz", "line.mp3"}));
}

// Integrated loudness and sample peak as Debian's ffmpeg measures them.
struct Measured {
    double loudness = 0;
    double peak = 0;
};

Measured measure(const std::filesystem::path& file) {
    const auto output = shell("ffmpeg -nostdin -hide_banner -i '" + file.string() +
                              "' -af ebur128=peak=sample -f null -");
    if (!output) return {};
    std::smatch loudness, peak;
    const std::regex loudnessLine(R"(I:\s+(-?[0-9.]+) LUFS\s*\n\s*Threshold)");
    const std::regex peakLine(R"(Peak:\s+(-?[0-9.]+) dBFS)");
    if (!std::regex_search(*output, loudness, loudnessLine) ||
        !std::regex_search(*output, peak, peakLine))
        return {};
    return {std::stod(loudness[1]), std::stod(peak[1])};
}

struct LoudnessCase {
    const char* name;
    double inputLufs;
    double target;
};

class EvenLoudness : public ::testing::TestWithParam<LoudnessCase> {};

TEST_P(EvenLoudness, LandsOnTheTargetWithoutPeaksAboveMinusOneDbfs) {
    SKIP_WITHOUT_FFMPEG();
    const LoudnessCase& c = GetParam();
    const TempFolder folder;
    const auto input = folder / "line.flac";
    // A 440 Hz tone of amplitude A measures about 20 log10(A) - 3.7 LUFS; the sine source's
    // amplitude is 1/8.
    const double volume = c.inputLufs + 3.7 + 18.06;
    makeAudio(input, 44100, 1, "-c:a flac", "volume=" + std::to_string(volume) + "dB");
    ASSERT_NEAR(measure(input).loudness, c.inputLufs, 1.0);
    const auto output = folder / "line.xwm";
    const auto run = runXwmaconv(
        {"-b", "48000", "-m", "-n", std::to_string(c.target), input.string(), output.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_NE(run.standardError.find("gain "), std::string::npos) << run.standardError;
    const Measured result = measure(output);
    EXPECT_NEAR(result.loudness, c.target, 0.5);
    EXPECT_LE(result.peak, -1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvenLoudness,
                         ::testing::Values(LoudnessCase{"QuietTo23", -30, -23},
                                           LoudnessCase{"QuietTo16", -30, -16},
                                           LoudnessCase{"LoudTo18", -6, -18},
                                           LoudnessCase{"LoudTo16", -6, -16}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A line whose peaks would pass -1 dBFS at the target gets less gain instead of clipping:
// just enough to bring its -3.1 dBFS clicks to -1 dBFS. Coding may ring a click a little past
// that, never to full scale.
TEST(AudioFormats, EvenLoudnessStopsShortOfClipping) {
    SKIP_WITHOUT_FFMPEG();
    const TempFolder folder;
    const auto input = folder / "clicks.wav";
    ASSERT_TRUE(
        shell("ffmpeg -nostdin -v error -f lavfi -i "
              "'aevalsrc=if(lt(mod(t\\,0.5)\\,0.002)\\,0.7\\,0.01*sin(2*PI*440*t)):s=44100:d=2' "
              "-c:a pcm_s16le '" +
              input.string() + "'"));
    const auto output = folder / "clicks.xwm";
    const auto run = runXwmaconv({"-n", "-16", input.string(), output.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_NE(run.standardError.find("gain +2.10 dB"), std::string::npos) << run.standardError;
    EXPECT_LT(measure(output).peak, -0.1);
}

}  // namespace
}  // namespace tembrix::xwmaconv::pipeline
