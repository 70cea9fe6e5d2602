// fuztool taking one file's arguments after another, as a batch worker's process: each list
// writes and says what a run of its own would, whatever the lists before it did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FuzToolRun.h"
#include "ToolRunner.h"

namespace tembrix::fuztool::testing {
namespace {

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
    tembrix::testing::expectListsRunAsAlone(tembrix::testing::builtExecutable("fuztool"), lists,
                                            one, many);
}

}  // namespace
}  // namespace tembrix::fuztool::testing
