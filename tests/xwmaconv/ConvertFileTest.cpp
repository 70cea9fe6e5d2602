// What an xWMA input must be to go into an .xwm or .fuz output unchanged, and the outputs that
// are refused because they are inputs under another name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "EncodedXwma.h"
#include "ToolRun.h"
#include "checkreport/FileReport.h"

namespace tembrix::xwmaconv::testing {
namespace {

using tembrix::testing::contentsOf;
using tembrix::testing::fuzOf;

// `args` with every name that is no option made a path in `folder`.
std::vector<std::string> inFolder(const TempFolder& folder, const std::vector<std::string>& args) {
    // Anything without a leading dash becomes a path, so a list must not hold a plain option value
    // such as a bit rate: "32000" would turn into a file name.
    std::vector<std::string> paths;
    for (const auto& arg : args) paths.push_back(arg[0] == '-' ? arg : (folder / arg).string());
    return paths;
}

// The runs that copy or pack an xWMA input, under either name it may have.
const std::vector<std::string> kXwmaInputs = {"in.xwm", "in.wav"};
// "@" stands for the input's name. The output has to come last and -l first, because the tests
// take them from the two ends of the list.
const std::vector<std::vector<std::string>> kCopyOrPack = {
    {"@", "line.xwm"}, {"-l", "line.lip", "@", "line.fuz"}, {"@", "line.fuz"}};

// Works on its own copy, so the shared lists keep their "@". With "in.wav", the list "@",
// "line.xwm" becomes "in.wav", "line.xwm".
std::vector<std::string> withInput(std::vector<std::string> args, const std::string& input) {
    std::replace(args.begin(), args.end(), std::string("@"), input);
    return args;
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string& xwm)> bytes;
    // The full message after the input's path, compared exactly.
    const char* text;
};

// The packed container would be refused by fuztool and the game; the check already knows why.
TEST(ConvertFile, DamagedXwmaIsNeitherCopiedNorPacked) {
    // Every damage is tried under both input names and in all three runs, 36 in all, and once more
    // with the file as its own output. Neither the extension nor the kind of output may let
    // damaged data through.
    const TempFolder source;
    const std::string xwm = encodedChord(source, 44100, 32000);
    const Damage damages[] = {
        {"CutShort", [](const std::string& x) { return x.substr(0, x.size() / 2); },
         "the xWMA data is cut short: the RIFF size announces more bytes than are there"},
        {"FormatChunkTooSmall",
         [](const std::string& x) {
             std::string bytes = x;
             // Byte 16 is the low byte of the fmt chunk's size; 12 is less than the 16 bytes that
             // the basic format fields take.
             bytes[16] = 12;
             return bytes;
         },
         "the xWMA header is damaged or unreadable"},
        {"DpdsMismatch",
         [](const std::string& x) {
             // Takes an entry from the table but no packet from the data.
             return rebuiltXwma(x, [](auto&, auto& dpds, auto&) { dpds.pop_back(); });
         },
         "the xWMA 'dpds' table does not fit the data: the game would cut or stretch the line"},
        {"PartialPacket",
         [](const std::string& x) {
             // The last packet loses 7 bytes, while the file is rebuilt around what is left.
             return rebuiltXwma(x, [](auto&, auto&, auto& data) { data.resize(data.size() - 7); });
         },
         "the xWMA data is not made of whole packets: the last one is cut short"},
        {"UndecodablePackets",
         [](const std::string& x) {
             // Sizes and table still fit, so only an actual decoding can tell that the packets are
             // bad.
             return rebuiltXwma(
                 x, [](auto&, auto&, auto& data) { std::fill(data.begin(), data.end(), 0xFF); });
         },
         "the xWMA audio does not decode (damaged packets, no audio or an unsupported codec)"},
        {"NoAudio",
         [](const std::string& x) {
             // Table and data are emptied together and agree with each other; there is just
             // nothing to decode.
             return rebuiltXwma(x, [](auto&, auto& dpds, auto& data) {
                 dpds.clear();
                 data.clear();
             });
         },
         "the xWMA audio does not decode (damaged packets, no audio or an unsupported codec)"},
    };
    for (const Damage& damage : damages) {
        for (const auto& inputName : kXwmaInputs) {
            for (const auto& run : kCopyOrPack) {
                const auto args = withInput(run, inputName);
                SCOPED_TRACE(std::string(damage.name) + ": " + args.front() + " ... " +
                             args.back());
                // A fresh folder for each run keeps one run's files from hiding or causing a
                // change in the next.
                const TempFolder folder;
                writeFile(folder / inputName, damage.bytes(xwm));
                writeFile(folder / "line.lip", "LIP data");
                // The output exists beforehand, so a run that deletes or truncates it before
                // failing is caught.
                writeFile(folder / args.back(), "earlier output");
                // Taken after the last write and before the run, as everything in it must be the
                // same afterwards.
                const auto before = contentsOf(folder);
                const auto result = runXwmaconv(inFolder(folder, args));
                EXPECT_EQ(result.exitStatus, 1);
                EXPECT_EQ(result.standardError,
                          "Error: " + (folder / inputName).string() + ": " + damage.text + "\n");
                // Covers the whole folder: the input, the LIP file, the earlier output, and any
                // temporary file left over.
                EXPECT_EQ(contentsOf(folder), before);
            }
        }
        // Asked to become itself, a damaged file is not called done either.
        SCOPED_TRACE(std::string(damage.name) + ": in.xwm ... in.xwm");
        const TempFolder folder;
        writeFile(folder / "in.xwm", damage.bytes(xwm));
        const auto before = contentsOf(folder);
        const auto result = runXwmaconv(inFolder(folder, {"in.xwm", "in.xwm"}));
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.standardError,
                  "Error: " + (folder / "in.xwm").string() + ": " + damage.text + "\n");
        EXPECT_EQ(contentsOf(folder), before);
    }
}

// A rate pair outside the accepted table is worth a check's warning, not damage: the stream is
// whole, and copying it changes nothing about it.
TEST(ConvertFile, SoundXwmaIsCopiedAndPackedByteForByte) {
    const TempFolder source;
    const std::string xwm = encodedChord(source, 44100, 32000);
    struct Sound {
        const char* name;
        std::string bytes;
        std::vector<std::string> problems;  // what the check finds in it as an .xwm file
    };
    const Sound sound[] = {
        {"Encoded", xwm, {}},
        {"RateOutsideTheTable",
         rebuiltXwma(xwm, [](auto& format, auto&, auto&) { format.avgBytesPerSec = 5000; }),
         {"xwm-rate-not-accepted"}},
    };
    for (const auto& [name, bytes, problems] : sound) {
        // The check first confirms what the sample is, so that a copy that succeeds is known to be
        // of a file with exactly these problems.
        const TempFolder checked;
        writeFile(checked / "in.xwm", bytes);
        const auto report = checkreport::parseReportLine(
            runXwmaconv({"--check", (checked / "in.xwm").string()}).standardOutput);
        // Ends the test on a line that does not parse, because the report is dereferenced next.
        ASSERT_TRUE(report) << name;
        EXPECT_EQ(report->problems, problems) << name;
        for (const auto& inputName : kXwmaInputs) {
            for (const auto& run : kCopyOrPack) {
                const auto args = withInput(run, inputName);
                SCOPED_TRACE(std::string(name) + ": " + args.front() + " ... " + args.back());
                const TempFolder folder;
                writeFile(folder / inputName, bytes);
                writeFile(folder / "line.lip", "LIP data");
                // Here the earlier output must be replaced in full, not kept or added to.
                writeFile(folder / args.back(), "earlier output");
                const auto result = runXwmaconv(inFolder(folder, args));
                ASSERT_EQ(result.exitStatus, 0) << result.standardError;
                // A rate outside the table is not even worth a warning when copying.
                EXPECT_EQ(result.standardError, "");
                // Without -l the container's LIP part must be empty, although a line.lip lies in
                // the same folder: it is not picked up by itself.
                const std::string lip = args.front() == "-l" ? "LIP data" : "";
                // An .xwm output is the input's bytes as they are; a .fuz output is those bytes
                // wrapped, never encoded again.
                EXPECT_EQ(readFile(folder / args.back()),
                          args.back() == "line.xwm" ? bytes : fuzOf(lip, bytes));
                EXPECT_EQ(readFile(folder / inputName), bytes);
            }
        }
    }
}

#ifndef _WIN32
// Each case builds its links over a fixed set of files and runs one command whose last argument is
// the output.
struct LinkCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> symbolicLinks;  // name, target
    std::vector<std::pair<const char*, const char*>> hardLinks;      // made first
    std::vector<std::string> args;
    const char* error;  // after "Error: <the output's path>: "
};

// An output written through a link or a second name of an input would destroy the input.
TEST(ConvertFile, OutputThatIsAnInputIsRefused) {
    const char* const kReplacesLip =
        "the output would replace the LIP file (-l); name another output";
    const char* const kReplacesInput = "the output would replace the input; name another output";
    const LinkCase cases[] = {
        {"FuzLinkedToTheLip",
         {{"a.fuz", "a.lip"}},
         {},
         {"-l", "a.lip", "in.xwm", "a.fuz"},
         kReplacesLip},
        {"FuzHardLinkedToTheLip",
         {},
         {{"a.fuz", "a.lip"}},
         {"-l", "a.lip", "in.xwm", "a.fuz"},
         kReplacesLip},
        {"LipNamedThroughALink",
         {{"l.lip", "a.lip"}, {"a.fuz", "sub/../a.lip"}},
         {},
         {"-l", "l.lip", "in.xwm", "a.fuz"},
         kReplacesLip},
        {"EncodedIntoAFuzLinkedToTheLip",
         {{"a.fuz", "a.lip"}},
         {},
         {"-l", "a.lip", "in.wav", "a.fuz"},
         kReplacesLip},
        {"LipNamedLikeTheOutput", {}, {}, {"-l", "a.fuz", "in.wav", "a.fuz"}, kReplacesLip},
        {"XwmLinkedToTheInput", {{"out.xwm", "in.wav"}}, {}, {"in.wav", "out.xwm"}, kReplacesInput},
        {"FuzHardLinkedToTheInput",
         {},
         {{"out.fuz", "in.xwm"}},
         {"in.xwm", "out.fuz"},
         kReplacesInput},
        {"WavLinkedToTheInput", {{"out.wav", "in.xwm"}}, {}, {"in.xwm", "out.wav"}, kReplacesInput},
    };
    const TempFolder source;
    const std::string xwm = encodedChord(source, 22050, 32000);
    // The encoding helper leaves its source here. So in.wav is real WAV audio in this test, and
    // its cases go through the encoder and not the copying.
    const std::string wav = readFile(source / "source.wav");
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        // The target "sub/../a.lip" resolves only if the folder "sub" exists.
        std::filesystem::create_directory(folder / "sub");
        writeFile(folder / "in.xwm", xwm);
        writeFile(folder / "in.wav", wav);
        writeFile(folder / "a.lip", "LIP data");
        writeFile(folder / "a.fuz", fuzOf("LIP data", xwm));
        for (const auto& [name, target] : c.hardLinks) {
            // A link cannot be made over an existing name, and a.fuz was just written. Removing a
            // name that is not there, such as out.fuz, does nothing.
            std::filesystem::remove(folder / name);
            std::filesystem::create_hard_link(folder / target, folder / name);
        }
        for (const auto& [name, target] : c.symbolicLinks) {
            std::filesystem::remove(folder / name);
            // A relative target is resolved from the link's own folder, so it is passed as it
            // stands, while the hard link above needs the full path.
            std::filesystem::create_symlink(target, folder / name);
        }
        // Taken once the links are in place, so that only the run itself can make a difference.
        const auto before = contentsOf(folder);
        const auto result = runXwmaconv(inFolder(folder, c.args));
        EXPECT_EQ(result.exitStatus, 1);
        // The message names the output as it was typed, not the file it leads to.
        EXPECT_EQ(result.standardError,
                  "Error: " + (folder / c.args.back()).string() + ": " + c.error + "\n");
        // Writing through a link would show here as changed bytes in a.lip or in the input.
        EXPECT_EQ(contentsOf(folder), before);
    }
}
#endif

}  // namespace
}  // namespace tembrix::xwmaconv::testing
