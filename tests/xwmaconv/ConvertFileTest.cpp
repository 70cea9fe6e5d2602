// What an xWMA input must be to go into an .xwm or .fuz output unchanged, and the outputs that
// are refused because they are inputs under another name.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "EncodedXwma.h"
#include "ToolRun.h"

namespace tembrix::xwmaconv::testing {
namespace {

using tembrix::testing::fuzOf;

// Every entry of `folder` with the bytes of a file: shows what a run wrote or changed.
std::map<std::string, std::string> contentsOf(const TempFolder& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& name : folder.entries())
        contents[name] =
            std::filesystem::is_directory(folder / name) ? "(folder)" : readFile(folder / name);
    return contents;
}

// `args` with every name that is no option made a path in `folder`.
std::vector<std::string> inFolder(const TempFolder& folder, const std::vector<std::string>& args) {
    std::vector<std::string> paths;
    for (const auto& arg : args) paths.push_back(arg[0] == '-' ? arg : (folder / arg).string());
    return paths;
}

#ifndef _WIN32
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
    const std::string wav = readFile(source / "source.wav");
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        std::filesystem::create_directory(folder / "sub");
        writeFile(folder / "in.xwm", xwm);
        writeFile(folder / "in.wav", wav);
        writeFile(folder / "a.lip", "LIP data");
        writeFile(folder / "a.fuz", fuzOf("LIP data", xwm));
        for (const auto& [name, target] : c.hardLinks) {
            std::filesystem::remove(folder / name);
            std::filesystem::create_hard_link(folder / target, folder / name);
        }
        for (const auto& [name, target] : c.symbolicLinks) {
            std::filesystem::remove(folder / name);
            std::filesystem::create_symlink(target, folder / name);
        }
        const auto before = contentsOf(folder);
        const auto result = runXwmaconv(inFolder(folder, c.args));
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.standardError,
                  "Error: " + (folder / c.args.back()).string() + ": " + c.error + "\n");
        EXPECT_EQ(contentsOf(folder), before);
    }
}
#endif

}  // namespace
}  // namespace tembrix::xwmaconv::testing
