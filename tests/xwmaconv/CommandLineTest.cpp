// The command line as people type it; the full form the main program uses is run by the
// decoding tests.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "ToolRun.h"

namespace tembrix::xwmaconv::testing {
namespace {

TEST(XwmaconvCommandLine, HelpPrintsTheUsage) {
    const auto result = runXwmaconv({"-h"});
    EXPECT_EQ(result.exitStatus, 0);
    // A search backwards from position 0 can match only at the very start, so this tests for a
    // prefix; the text after it is free.
    EXPECT_EQ(result.standardOutput.rfind(
                  "Usage: xwmaconv [-b <bitrate>] [-m] [-n <LUFS> [--limit]] [--trim <seconds>] "
                  "[--denoise]",
                  0),
              0u);
    for (const char* format : {"WAV", "MP3", "Ogg Vorbis", "Ogg Opus", "FLAC", "MP4/M4A (AAC)"})
        EXPECT_NE(result.standardOutput.find(format), std::string::npos) << format;
}

// Runs the same input once with neither option nor output and once with both spelled out. Equal
// bytes show that the default output is voice.wav beside the input, and that a bit rate of 32000
// makes no difference to the WAV.
TEST(XwmaconvCommandLine, BitRateAndOutputDefault) {
    if (sampleXwma().empty())
        GTEST_SKIP() << "shared xWMA sample not found under " TEMBRIX_TESTDATA_DIR;
    const TempFolder folder;
    // The sample is copied because the default output goes beside the input, which must not be the
    // shared test data folder.
    writeFile(folder / "voice.xwm", readFile(sampleXwma()));
    ASSERT_EQ(runXwmaconv({(folder / "voice.xwm").string()}).exitStatus, 0);
    ASSERT_EQ(runXwmaconv({"-b", "32000", (folder / "voice.xwm").string(),
                           (folder / "explicit.wav").string()})
                  .exitStatus,
              0);
    EXPECT_EQ(readFile(folder / "voice.wav"), readFile(folder / "explicit.wav"));
}

// The input holds xWMA under a .wav name, so the output derived from it, the same name with .wav,
// is the input itself. The run has to fail and leave its bytes alone.
TEST(XwmaconvCommandLine, DefaultOutputNeverReplacesTheInput) {
    if (sampleXwma().empty())
        GTEST_SKIP() << "shared xWMA sample not found under " TEMBRIX_TESTDATA_DIR;
    const TempFolder folder;
    const auto input = folder / "xwma-named.wav";
    writeFile(input, readFile(sampleXwma()));
    const auto result = runXwmaconv({input.string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.standardError.find("would replace the input"), std::string::npos);
    EXPECT_EQ(readFile(input), readFile(sampleXwma()));
}

TEST(XwmaconvCommandLine, MissingOutputFolderIsAnError) {
    if (sampleXwma().empty())
        GTEST_SKIP() << "shared xWMA sample not found under " TEMBRIX_TESTDATA_DIR;
    const TempFolder folder;
    const auto output = folder / "absent" / "out.wav";
    const auto result = runXwmaconv({"-b", "32000", sampleXwma().string(), output.string()});
    EXPECT_EQ(result.exitStatus, 1);
    // Only the start is compared, as the system's reason after it may vary.
    EXPECT_EQ(result.standardError.rfind("Error: " + output.string() + ": cannot write", 0), 0u)
        << result.standardError;
    // The missing folder must not be created on the way to the error.
    EXPECT_TRUE(folder.entries().empty());
}

#ifndef _WIN32
// An input that is no regular file is refused at once, not waited on: a FIFO nobody writes
// to would otherwise hold the tool in open() for good.
TEST(XwmaconvCommandLine, InputThatIsNoRegularFileIsRefusedWithoutWaiting) {
    const TempFolder folder;
    // A path's c_str() is a char string only on POSIX, where mkfifo exists as well.
    ASSERT_EQ(::mkfifo((folder / "pipe.xwm").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.wav");
    // Three things that open but are no files: a pipe without a writer, a folder, and a device
    // that never ends.
    for (const std::string& input : {(folder / "pipe.xwm").string(),
                                     (folder / "folder.wav").string(), std::string("/dev/zero")}) {
        const auto result = runXwmaconv({input, (folder / "out").string()});
        EXPECT_EQ(result.exitStatus, 1) << input;
        // The whole text is compared, so nothing else may be printed.
        EXPECT_EQ(result.standardError, "Error: " + input + ": not a regular file\n");
    }
    // Nothing named "out" was made for any of the inputs.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"folder.wav", "pipe.xwm"}));
}
#endif

// Targets in the range, its ends included, pass the command line and reach the input, whose
// absence is then the only error.
TEST(XwmaconvCommandLine, LoudnessInItsRangeIsTaken) {
    // Both ends of the range are here, and so is a negative zero. Most of these begin with a dash
    // and must still be read as the value of -n, not as an unknown option.
    for (const char* target : {"-70", "0", "-0", "-23.5", "-16"}) {
        SCOPED_TRACE(target);
        const auto result = runXwmaconv({"-n", target, "/nonexistent/in.wav", "/tmp/out.xwm"});
        EXPECT_EQ(result.exitStatus, 1);
        // An error about the input proves that the target was accepted, since a bad target is
        // reported as an invalid loudness.
        EXPECT_EQ(result.standardError,
                  "Error: /nonexistent/in.wav: cannot read the file: No such file or directory\n");
    }
}

struct RejectedLine {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<std::string> args;
    // A part of the error line; the rest of that line is not compared.
    const char* reason;
};

// GoogleTest finds this overload by the argument's namespace and prints the short name on a
// failure, where it would otherwise dump the object's bytes.
void PrintTo(const RejectedLine& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Needs no state of its own; it only ties the cases to the test.
class XwmaconvRejectedLine : public ::testing::TestWithParam<RejectedLine> {};

TEST_P(XwmaconvRejectedLine, ExitsWithOneErrorLine) {
    const auto result = runXwmaconv(GetParam().args);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError.rfind("Error: ", 0), 0u) << result.standardError;
    EXPECT_NE(result.standardError.find(GetParam().reason), std::string::npos)
        << result.standardError;
    // One newline means one line: no usage text or second error may follow.
    EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'), 1);
}

// Paths such as a.xwm do not exist, yet the expected reason is about the arguments, so these must
// be judged before any file is opened. InputMissing alone gets past them. The numbers lie just
// outside the limits: -70.01 and 0.5 for a loudness of -70 to 0. The text -1e400 is well formed
// but too large for a double, and nan and inf are words that number parsing may accept. The
// function at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, XwmaconvRejectedLine,
    ::testing::Values(
        RejectedLine{"NoInput", {}, "no input file"},
        RejectedLine{"BitRateMissing", {"-b"}, "needs a bit rate"},
        RejectedLine{"BitRateNotANumber", {"-b", "fast", "a.xwm"}, "invalid bit rate 'fast'"},
        RejectedLine{"LoudnessMissing", {"a.xwm", "-n"}, "needs a loudness in LUFS"},
        RejectedLine{"LoudnessNotANumber", {"-n", "nan", "a.xwm"}, "invalid loudness 'nan'"},
        RejectedLine{
            "LoudnessNegativeNotANumber", {"-n", "-nan", "a.xwm"}, "invalid loudness '-nan'"},
        RejectedLine{"LoudnessInfinite", {"-n", "inf", "a.xwm"}, "invalid loudness 'inf'"},
        RejectedLine{"LoudnessMinusInfinite", {"-n", "-inf", "a.xwm"}, "invalid loudness '-inf'"},
        RejectedLine{
            "LoudnessMinusInfinity", {"-n", "-infinity", "a.xwm"}, "invalid loudness '-infinity'"},
        RejectedLine{
            "LoudnessOutOfDoubleRange", {"-n", "-1e400", "a.xwm"}, "invalid loudness '-1e400'"},
        RejectedLine{"LoudnessBelowRange", {"-n", "-70.01", "a.xwm"}, "invalid loudness '-70.01'"},
        RejectedLine{"LoudnessAboveRange", {"-n", "0.5", "a.xwm"}, "invalid loudness '0.5'"},
        RejectedLine{"LoudnessWithUnit", {"-n", "-23LUFS", "a.xwm"}, "invalid loudness '-23LUFS'"},
        RejectedLine{"PadMissing", {"a.wav", "--trim"}, "needs a pad in seconds"},
        RejectedLine{"PadNotANumber", {"--trim", "nan", "a.wav"}, "invalid pad 'nan'"},
        RejectedLine{"PadNegative", {"--trim", "-0.1", "a.wav"}, "invalid pad '-0.1'"},
        RejectedLine{"PadTooLong", {"--trim", "5.5", "a.wav"}, "invalid pad '5.5'"},
        RejectedLine{"PadWithUnit", {"--trim", "0.25s", "a.wav"}, "invalid pad '0.25s'"},
        RejectedLine{"LimitWithoutTarget", {"--limit", "a.wav"}, "--limit needs a loudness"},
        RejectedLine{"UnknownOption", {"-x", "a.xwm"}, "unknown option '-x'"},
        RejectedLine{"TooManyPaths", {"a.xwm", "b.wav", "c.wav"}, "too many arguments"},
        RejectedLine{"InputMissing",
                     {"/nonexistent/in.xwm", "/tmp/out.wav"},
                     "/nonexistent/in.xwm: cannot read the file: No such file or directory"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace tembrix::xwmaconv::testing
