/*
 * Runs the built tool with wrong, incomplete or help arguments and compares the whole of what it
 * prints, its exit status and the folder's entries. Each MessageCase lists what exists beforehand,
 * the arguments and the expected text. MessageTest lays out a fresh folder from it, runs the tool
 * there and puts the folder's real name into the expected text. As the texts are compared exactly,
 * a change of wording in the tool needs the same change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FuzToolRun.h"

namespace tembrix::fuztool::testing {
namespace {

// Gives each case its own name in the test's name instead of an index. gtest accepts only unique
// names without spaces or punctuation, which limits what a case's name may hold.
template <typename Info>
std::string caseName(const Info& tested) {
    return tested.param.name;
}

const std::string kUsage =
    "Usage:\n"
    "\tExtract: fuztool -e <Fuz-File>\n"
    "\tCreate:  fuztool -c <Fuz-File> <Lip-File> <Xwm-File>\n"
    "\tInsert:  fuztool -c <Fuz-File> [<Lip-File> or <Xwm-File>]\n";

std::string missing(const std::string& kind, const std::string& name) {
    return "Error: Specified " + kind + "-File '" + name +
           "' does not exist. This file is required for the selected operation.\nQuitting.\n";
}

std::string folderGiven(const std::string& kind, const std::string& name) {
    return "Error: Specified " + kind + "-File '" + name +
           "' is a directory, not a file.\nQuitting.\n";
}

// One run and its outcome. Status 0 is for help that was asked for, 2 for the usage text shown
// because arguments are lacking, and 1 for an error.
struct MessageCase {
    std::string name;
    std::vector<std::string> existing;  // files made before the run; a trailing '/' makes a folder
    std::vector<std::string> args;
    std::string output;  // "@" stands for the folder's full name
    int status;
};

// gtest calls this to describe a parameter; the name says more than a dump of the struct's
// members.
void PrintTo(const MessageCase& tested, std::ostream* out) {
    *out << tested.name;
}

class MessageTest : public ::testing::TestWithParam<MessageCase> {};

// Gives each file the bytes of a valid container, whatever its extension, since these cases stop
// before a block's content matters. The name must not be empty, because its last character is
// read.
void makeEntry(const TempFolder& folder, const std::string& name) {
    if (name.back() == '/')
        std::filesystem::create_directories(folder / name);
    else
        writeFile(folder / name, fuzOf("lip", "xwm"));
}

std::string expand(std::string text, const std::string& folder) {
    // The search goes on behind the inserted name, so an '@' within the folder's own name is not
    // expanded again and the loop ends.
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

TEST_P(MessageTest, PrintsTheMessageAndWritesNothing) {
    const auto& param = GetParam();
    TempFolder folder;
    // A path such as sub/../gone.fuz only resolves when sub exists.
    std::filesystem::create_directory(folder / "sub");
    for (const auto& name : param.existing) makeEntry(folder, name);
    const auto before = folder.entries();

    const auto result = runFuzTool(folder.path(), param.args);

    // Errors are expected on standard output too, so standard error must stay empty.
    EXPECT_EQ(result.standardOutput, expand(param.output, folder.path().string()));
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(result.exitStatus, param.status);
    EXPECT_EQ(folder.entries(), before);
}

const std::string kNeither =
    "Error: Neither a LIP-File nor a XWM-File to insert were specified.\nQuitting\n";

// Several cases hold two mistakes, and the expected text shows which is found first.
// MissingXwmBeforeMissingLip names the LIP file first, yet the XWM file is reported.
// FourthArgumentIsNeverLooked passes d.txt, whose extension would be refused in an earlier place,
// and still gets as far as the missing XWM file. In EmptyExtensionIsUnknown the dot belongs to the
// folder a.d, so it gives noext no extension.
INSTANTIATE_TEST_SUITE_P(
    EveryCheckInItsOrder, MessageTest,
    ::testing::Values(
        MessageCase{"NoArguments", {}, {}, kUsage, 2},
        MessageCase{"ActionAlone", {}, {"-e"}, kUsage, 2},
        MessageCase{"HelpAsked", {}, {"-h"}, kUsage, 0},
        MessageCase{"LongHelpAsked", {}, {"--help", "a.fuz"}, kUsage, 0},
        MessageCase{"ActionIsCaseSensitive",
                    {"a.fuz"},
                    {"-E", "a.fuz"},
                    "Error: unknown action '-E'. Please specify valid action (-e or -c).\n"
                    "Quitting.\n",
                    1},
        MessageCase{"ExtractMissingShowsFullName",
                    {},
                    {"-e", "sub/../gone.fuz"},
                    missing("FUZ", "@/sub/../gone.fuz"),
                    1},
        MessageCase{"FolderIsNamedAsAFolder",
                    {"box.fuz/"},
                    {"-e", "box.fuz"},
                    folderGiven("FUZ", "@/box.fuz"),
                    1},
        MessageCase{"ExtensionErrorShowsArgumentAsTyped",
                    {},
                    {"-c", "a.fuz", "sub/b.txt"},
                    "Error inspecting command-line argument 2 (sub/b.txt): Extension unknown. "
                    "Use 'fuz', 'xwm' or 'lip'.\nQuitting\n",
                    1},
        MessageCase{"EmptyExtensionIsUnknown",
                    {},
                    {"-c", "a.d/noext", "b.lip"},
                    "Error inspecting command-line argument 1 (a.d/noext): Extension unknown. "
                    "Use 'fuz', 'xwm' or 'lip'.\nQuitting\n",
                    1},
        MessageCase{"ContainerAlone", {"a.fuz"}, {"-c", "a.fuz"}, kNeither, 1},
        MessageCase{"NoContainer",
                    {"a.lip", "b.xwm"},
                    {"-c", "a.lip", "b.xwm"},
                    "Error: No FUZ-File to create or to insert into was specified.\nQuitting\n",
                    1},
        MessageCase{"MissingXwmBeforeMissingLip",
                    {},
                    {"-c", "a.fuz", "c.lip", "b.xwm"},
                    missing("XWM", "@/b.xwm"),
                    1},
        MessageCase{"MissingLip",
                    {"b.xwm"},
                    {"-c", "a.fuz", "b.xwm", "c.lip"},
                    missing("LIP", "@/c.lip"),
                    1},
        MessageCase{"FolderAsLipIsNamedAsAFolder",
                    {"b.xwm", "c.lip/"},
                    {"-c", "a.fuz", "b.xwm", "c.lip"},
                    folderGiven("LIP", "@/c.lip"),
                    1},
        MessageCase{"InsertNeedsTheContainer",
                    {"x.lip"},
                    {"-c", "new.fuz", "x.lip"},
                    missing("FUZ", "@/new.fuz"),
                    1},
        MessageCase{"FourthArgumentIsNeverLooked",
                    {"a.fuz"},
                    {"-c", "a.fuz", "b.xwm", "c.lip", "d.txt"},
                    missing("XWM", "@/b.xwm"),
                    1}),
    caseName<::testing::TestParamInfo<MessageCase>>);

}  // namespace
}  // namespace tembrix::fuztool::testing
