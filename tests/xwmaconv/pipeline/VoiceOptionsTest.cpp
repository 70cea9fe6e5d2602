// The voice options (--limit, --trim, --denoise) over spoken lines made by espeak-ng, each
// output decoded and measured by Debian's ffmpeg: loudness and true peak (ebur128), the
// silences (silencedetect), the noise floor (astats).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ShellCommand.h"
#include "ToolRun.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

using xwmaconv::testing::runXwmaconv;
using xwmaconv::testing::shell;
using xwmaconv::testing::TempFolder;

std::string quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

std::optional<double> numberAfter(const std::string& text, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern))) return std::nullopt;
    return std::stod(match[1]);
}

// Decoded as a player would: ffmpeg's timestamps of an xWMA stream are not the samples'.
std::string measureCommand(const std::filesystem::path& file, const std::string& filters) {
    return "ffmpeg -nostdin -hide_banner -nostats -i " + quoted(file) + " -af 'asetpts=N/SR/TB," +
           filters + "' -f null -";
}

struct Levels {
    double loudness = NAN;  // LUFS
    double truePeak = NAN;  // dBTP
};

Levels levels(const std::filesystem::path& file) {
    const auto output = shell(measureCommand(file, "ebur128=peak=true"));
    if (!output) return {};
    Levels result;
    result.loudness =
        numberAfter(*output, R"(I:\s+(-?[0-9.]+) LUFS\s*\n\s*Threshold)").value_or(NAN);
    result.truePeak = numberAfter(*output, R"(Peak:\s+(-?[0-9.]+) dBFS)").value_or(NAN);
    return result;
}

// The silence before the first sound, the sound's length from its start to the start of the
// silence that lasts to the end, and that silence, in seconds.
struct Silences {
    double before = NAN;
    double speech = NAN;
    double after = NAN;
};

Silences silences(const std::filesystem::path& file) {
    const auto output = shell(measureCommand(file,
                                             "silencedetect=n=-50dB:d=0.01,astats=measure_overall="
                                             "Number_of_samples:measure_perchannel=none"));
    if (!output) return {};
    const auto samples = numberAfter(*output, R"(Number of samples:\s+([0-9]+))");
    const auto rate = numberAfter(*output, R"(Audio: \w+.*?, ([0-9]+) Hz)");
    if (!samples || !rate) return {};
    const double length = *samples / *rate;
    std::vector<std::pair<double, double>> periods;  // start, end
    const std::regex start(R"(silence_start: (-?[0-9.e-]+))"), end(R"(silence_end: ([0-9.e-]+))");
    for (std::sregex_iterator i(output->begin(), output->end(), start), none; i != none; ++i)
        periods.push_back({std::stod((*i)[1]), length});
    size_t index = 0;
    for (std::sregex_iterator i(output->begin(), output->end(), end), none;
         i != none && index < periods.size(); ++i)
        periods[index++].second = std::min(std::stod((*i)[1]), length);
    Silences result{0, 0, 0};
    double soundFrom = 0;
    if (!periods.empty() && periods.front().first <= 0.001) soundFrom = periods.front().second;
    double soundTo = length;
    if (!periods.empty() && periods.back().second >= length - 0.001 &&
        periods.back().first > soundFrom)
        soundTo = periods.back().first;
    result.before = soundFrom;
    result.speech = soundTo - soundFrom;
    result.after = length - soundTo;
    return result;
}

// The decoded length in seconds.
double lengthOf(const std::filesystem::path& file) {
    const auto output = shell(
        measureCommand(file, "astats=measure_overall=Number_of_samples:measure_perchannel=none"));
    if (!output) return NAN;
    const auto samples = numberAfter(*output, R"(Number of samples:\s+([0-9]+))");
    const auto rate = numberAfter(*output, R"(Audio: \w+.*?, ([0-9]+) Hz)");
    return samples && rate ? *samples / *rate : NAN;
}

// The RMS level from `from` to `to` seconds, in dBFS.
double floorDb(const std::filesystem::path& file, double from, double to) {
    const auto output = shell(
        measureCommand(file, "atrim=" + std::to_string(from) + ":" + std::to_string(to) +
                                 ",astats=measure_overall=RMS_level:measure_perchannel=none"));
    if (!output) return NAN;
    return numberAfter(*output, R"(RMS level dB:\s+(-?[0-9.]+))").value_or(NAN);
}

// The lines, made once: espeak-ng speech cut to no silence at either end, then padded,
// turned quiet or loud, doubled to stereo, or laid over noise. Float samples, so that the loud
// line keeps the peaks a 16-bit file would clip.
class VoiceOptions : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!shell("ffmpeg -version") || !shell("espeak-ng --version")) return;
        folder_ = new TempFolder;
        const auto spoken = path("spoken.wav");
        if (!shell("espeak-ng -w " + quoted(spoken) +
                   " 'Stand aside, citizen. I have business with the captain of the guard.'"))
            return;
        const std::string bare =
            "silenceremove=start_periods=1:start_threshold=-70dB,areverse,"
            "silenceremove=start_periods=1:start_threshold=-70dB,areverse";
        make("silence0", bare);
        make("silence0.1", bare + ",adelay=100:all=1,apad=pad_dur=0.1");
        make("silence3", bare + ",adelay=3000:all=1,apad=pad_dur=3");
        make("gap", bare +
                        ",adelay=300:all=1,apad=pad_dur=1,aloop=loop=1:size=2000000,"
                        "apad=pad_dur=0.3");
        const Levels plain = levels(path("silence0.1.wav"));
        make("quiet30", bare + ",adelay=300:all=1,apad=pad_dur=0.3,volume=" +
                            std::to_string(-30 - plain.loudness) + "dB");
        // As hot as a line gets in 16 bits: driven hard into a fast limiter.
        make("loud6",
             bare +
                 ",adelay=300:all=1,apad=pad_dur=0.3,volume=38dB,"
                 "alimiter=limit=0.9:level=0:attack=0.1:release=5",
             "pcm_s16le");
        make("stereo", bare +
                           ",adelay=300:all=1,apad=pad_dur=0.3,loudnorm=I=-14:TP=-0.5,"
                           "aresample=22050,pan=stereo|c0=c0|c1=c0");
        const std::string noise = "anoisesrc=color=white:amplitude=0.0097:seed=3:sample_rate=22050";
        ready_ = shell("ffmpeg -nostdin -v error -y -i " + quoted(spoken) + " -f lavfi -i '" +
                       noise + "' -filter_complex '[0]" + bare +
                       ",adelay=500:all=1,apad=pad_dur=0.5[s];[s][1]amix=inputs=2:duration=first:"
                       "normalize=0' -c:a pcm_f32le " +
                       quoted(path("noisy.wav")))
                     .has_value() &&
                 ready_;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    void SetUp() override {
        if (!ready_)
            GTEST_SKIP() << "Debian's ffmpeg and espeak-ng are needed (scripts/install-deps.sh)";
    }

    static std::filesystem::path path(const std::string& name) { return folder_->path() / name; }

    static void make(const std::string& name, const std::string& filters,
                     const std::string& codec = "pcm_f32le") {
        ready_ = shell("ffmpeg -nostdin -v error -y -i " + quoted(path("spoken.wav")) + " -af '" +
                       filters + "' -c:a " + codec + " " + quoted(path(name + ".wav")))
                     .has_value();
        if (!ready_) ADD_FAILURE() << "ffmpeg could not make " << name;
    }

    // Encodes the line `name` with `options` into a .fuz (its xWMA block measured) or .xwm.
    static std::filesystem::path encode(const std::string& name,
                                        const std::vector<std::string>& options,
                                        const std::string& output, std::string* notes = nullptr) {
        std::vector<std::string> arguments = options;
        arguments.push_back(path(name + ".wav").string());
        arguments.push_back(path(output).string());
        const auto run = runXwmaconv(arguments);
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        if (notes != nullptr) *notes = run.standardError;
        return path(output);
    }

    static inline TempFolder* folder_ = nullptr;
    static inline bool ready_ = false;
};

const char* const kLines[] = {"silence0", "silence3", "quiet30", "loud6", "stereo", "noisy"};

// Without the limiter the -1 dBFS sample peak cap holds the loud-peaked lines back; with it
// every line lands on each target, its decoded true peak at most -1 dBTP.
TEST_F(VoiceOptions, TheLimiterBringsEveryLineToTheTargetUnderMinusOneDbtp) {
    ASSERT_NEAR(levels(path("quiet30.wav")).loudness, -30, 0.5);
    ASSERT_NEAR(levels(path("loud6.wav")).loudness, -6, 0.5);
    for (const char* line : kLines) {
        for (const int target : {-16, -18, -23}) {
            SCOPED_TRACE(std::string(line) + " at " + std::to_string(target) + " LUFS");
            const std::vector<std::string> options{"-n", std::to_string(target), "--limit"};
            const auto output = encode(line, options, std::string(line) + ".xwm");
            const Levels result = levels(output);
            EXPECT_NEAR(result.loudness, target, 0.5);
            EXPECT_LE(result.truePeak, -1.0);
        }
    }
}

// The limiter's facts come as notes: the loudness and the gain the line really got, and how
// far the peaks were lowered, with the true peak measured on the decoded output (here the
// xWMA block of a .fuz).
TEST_F(VoiceOptions, TheLimiterSaysWhatItDid) {
    std::string notes;
    encode("quiet30", {"-n", "-16", "--limit"}, "quiet.fuz", &notes);
    const auto measured = numberAfter(notes, R"(: loudness (-?[0-9.]+) LUFS; gain)");
    const auto gain = numberAfter(notes, R"(; gain ([-+][0-9.]+) dB)");
    const auto lowered = numberAfter(notes, R"(limiter lowered the peaks by up to ([0-9.]+) dB)");
    const auto peak = numberAfter(notes, R"(; true peak (-?[0-9.]+) dBTP)");
    ASSERT_TRUE(measured && gain && lowered && peak) << notes;
    EXPECT_NEAR(*measured, -30, 0.5);
    EXPECT_NEAR(*measured + *gain, -16, 0.5);
    EXPECT_GT(*lowered, 1.0);
    EXPECT_LE(*peak, -1.0);
}

// Whatever silence a line came with, the decoded output starts after the pad and ends after
// it and the codec's last frame; the speech keeps its length, and the second in the middle
// of the gap line stays.
TEST_F(VoiceOptions, TrimBringsBothSilencesToThePadAndKeepsTheSpeech) {
    for (const char* line : {"silence0", "silence0.1", "silence3", "gap"}) {
        const Silences input = silences(path(std::string(line) + ".wav"));
        for (const char* pad : {"0.1", "0.25", "0.5"}) {
            SCOPED_TRACE(std::string(line) + " trimmed to " + pad + " s");
            const auto output = encode(line, {"--trim", pad}, std::string(line) + ".xwm");
            const Silences result = silences(output);
            EXPECT_NEAR(result.before, std::stod(pad), 0.05);
            EXPECT_NEAR(result.after, std::stod(pad), 0.15);
            EXPECT_NEAR(result.speech, input.speech, 0.02);
        }
    }
}

// A line that is all silence has nothing to trim to: it is left at its length, and noted.
TEST_F(VoiceOptions, AnAllSilentLineIsLeftAsItIsAndNoted) {
    ASSERT_TRUE(shell("ffmpeg -nostdin -v error -y -f lavfi -i anullsrc=r=22050:cl=mono -t 1.5 " +
                      quoted(path("hush.wav"))));
    std::string notes;
    const auto output = encode("hush", {"--trim", "0.25"}, "hush.xwm", &notes);
    EXPECT_NE(notes.find("all silence; left as it is"), std::string::npos) << notes;
    const Silences result = silences(output);
    EXPECT_NEAR(result.before, 1.5, 0.1);
}

// The noise floor of the noisy line's lead-in falls by more than 10 dB; its speech keeps its
// loudness.
TEST_F(VoiceOptions, NoiseReductionLowersTheFloorAndKeepsTheSpeech) {
    const auto plain = encode("noisy", {}, "plain.xwm");
    const auto cleaned = encode("noisy", {"--denoise"}, "cleaned.xwm");
    EXPECT_NEAR(floorDb(plain, 0.05, 0.4), -45, 1.5);
    EXPECT_LE(floorDb(cleaned, 0.05, 0.4), floorDb(plain, 0.05, 0.4) - 10);
    EXPECT_NEAR(levels(cleaned).loudness, levels(plain).loudness, 1.0);
}

// The noise reduction works in blocks and hands out the rest of its last one as silence: none
// of it is kept, so the line keeps its length to the sample, with or without the other options.
TEST_F(VoiceOptions, NoiseReductionKeepsTheLineItsLength) {
    for (const char* line : {"noisy", "silence0", "stereo"}) {
        for (const std::vector<std::string>& others :
             {std::vector<std::string>{}, {"-n", "-18", "--limit"}}) {
            SCOPED_TRACE(std::string(line) + (others.empty() ? "" : " with the limiter"));
            const auto plain = encode(line, others, "plain.xwm");
            std::vector<std::string> options = others;
            options.push_back("--denoise");
            const auto cleaned = encode(line, options, "cleaned.xwm");
            EXPECT_DOUBLE_EQ(lengthOf(cleaned), lengthOf(plain));
        }
    }
}

// All three at once, in their order: the noise goes before the silences are found (the
// noisy line's lead-in is silence once cleaned), then the loudness and the limiter.
TEST_F(VoiceOptions, AllThreeTogetherHoldEachPromise) {
    std::string notes;
    const auto output = encode(
        "noisy", {"-m", "-n", "-16", "--limit", "--trim", "0.25", "--denoise"}, "all.xwm", &notes);
    EXPECT_NE(notes.find("background noise reduced"), std::string::npos) << notes;
    EXPECT_NE(notes.find("trimmed to 0.250 s"), std::string::npos) << notes;
    const Levels result = levels(output);
    EXPECT_NEAR(result.loudness, -16, 0.5);
    EXPECT_LE(result.truePeak, -1.0);
    EXPECT_NEAR(silences(output).before, 0.25, 0.05);
}

}  // namespace
}  // namespace tembrix::xwmaconv::pipeline
