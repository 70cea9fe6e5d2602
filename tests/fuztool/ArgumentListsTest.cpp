// fuztool taking one file's arguments after another, as a batch worker's process: each list
// writes and says what a run of its own would, whatever the lists before it did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FuzToolRun.h"
#include "platform/ProcessRunner.h"

namespace tembrix::fuztool::testing {
namespace {

using tembrix::testing::contentsOf;
using tembrix::testing::withoutFolder;

TEST(ArgumentLists, EachListWritesWhatARunOfItsOwnWrites) {
    // Failures between successes, an unpack over its own earlier outputs, usage and help.
    const std::vector<std::vector<std::string>> lists = {
        {"-c", "packed.fuz", "line.lip", "line.xwm"},
        {"-e", "packed.fuz"},
        {"-e", "broken.fuz"},
        {"-e", "packed.fuz"},
        {"-c", "other.fuz", "missing.lip", "line.xwm"},
        {"-e"},
        {"-h"},
        {"-e", "given.fuz"},
    };
    TempFolder one, many;
    for (const TempFolder* folder : {&one, &many}) {
        writeFile(*folder / "line.lip", "lip bytes");
        writeFile(*folder / "line.xwm", "RIFF xwm bytes");
        writeFile(*folder / "broken.fuz", "not a container");
        writeFile(*folder / "given.fuz", fuzOf("given lip", "given xwm"));
    }
    const auto tool = tembrix::testing::builtExecutable("fuztool");
    platform::ProcessSession session(tool, many.path());
    for (const auto& list : lists) {
        SCOPED_TRACE(list.back());
        const auto alone = platform::runProcess(tool, list, one.path());
        const auto listed = session.run(list, {});
        ASSERT_TRUE(alone.started && listed.started);
        EXPECT_EQ(listed.exitStatus, alone.exitStatus);
        EXPECT_EQ(withoutFolder(listed.output, many), withoutFolder(alone.output, one));
    }
    EXPECT_EQ(contentsOf(many), contentsOf(one));
}

}  // namespace
}  // namespace tembrix::fuztool::testing
