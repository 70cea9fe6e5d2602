#include <gtest/gtest.h>

#include "FuzToolRun.h"
#include "platform/Utf8Path.h"

namespace tembrix::fuztool::testing {
namespace {

using platform::pathFromUtf8;

// Windows separates with backslashes; a dot in a folder's name is not the file's extension.
TEST(WindowsPaths, ChineseNamesBlanksAndDottedFoldersRoundTrip) {
    TempFolder folder;
    const auto dotted = folder / pathFromUtf8("声音 文件.d");
    std::filesystem::create_directory(dotted);
    writeFile(dotted / pathFromUtf8("台词 一.fuz"), fuzOf("lip one", "xwm one"));
    writeFile(dotted / "noext", fuzOf("lip two", "xwm two"));

    for (const char* container : {"声音 文件.d\\台词 一.fuz", "声音 文件.d\\noext"}) {
        const auto result = runFuzTool(folder.path(), {"-e", container});
        EXPECT_EQ(result.standardOutput + result.standardError, "") << container;
        EXPECT_EQ(result.exitStatus, 0);
    }
    EXPECT_EQ(readFile(dotted / pathFromUtf8("台词 一.lip")), "lip one");
    EXPECT_EQ(readFile(dotted / pathFromUtf8("台词 一.xwm")), "xwm one");
    EXPECT_EQ(readFile(dotted / "noext.lip"), "lip two");
    EXPECT_EQ(readFile(dotted / "noext.xwm"), "xwm two");
    // The name noext has no dot, so cutting its path at the last dot would have put 声音 文件.lip
    // here, next to the folder instead of inside it.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"声音 文件.d"});

    // The arguments give the .xwm before the .lip, while fuzOf takes the lip bytes first.
    const auto packed = runFuzTool(
        folder.path(),
        {"-c", "声音 文件.d\\新.fuz", "声音 文件.d\\台词 一.xwm", "声音 文件.d\\台词 一.lip"});
    EXPECT_EQ(packed.standardOutput + packed.standardError, "");
    EXPECT_EQ(readFile(dotted / pathFromUtf8("新.fuz")), fuzOf("lip one", "xwm one"));
}

// A container named in the "\\?\" form is found where it is, not under "Z:\?\Z:\...", and
// unpacked beside itself.
TEST(WindowsPaths, TheWholeFormNamesTheSameContainer) {
    TempFolder folder;
    const auto container = folder / pathFromUtf8("台词.fuz");
    writeFile(container, fuzOf("lip", "xwm"));
    // Windows does not turn forward slashes into backslashes after this prefix, so the path must
    // already be absolute and use backslashes.
    const std::string whole =
        "\\\\?\\" + platform::utf8FromPath(std::filesystem::absolute(container).make_preferred());
    const auto result = runFuzTool(folder.path(), {"-e", whole});
    EXPECT_EQ(result.standardOutput + result.standardError, "");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(readFile(folder / pathFromUtf8("台词.lip")), "lip");
    EXPECT_EQ(readFile(folder / pathFromUtf8("台词.xwm")), "xwm");
}

}  // namespace
}  // namespace tembrix::fuztool::testing
