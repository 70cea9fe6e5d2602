#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "ToolRunner.h"
#include "platform/ArgumentLists.h"
#include "platform/ProcessRunner.h"

namespace tembrix::platform {
namespace {

std::filesystem::path servingTool() {
    return testing::builtExecutable("list_serving_tool");
}

struct ListCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitStatus;
    std::string output;
    bool sameProcessAfter;  // whether the next list runs in the process that ran this one
};

// A failure or an end amid one list fails that list alone: every other gets its own output and
// status, and a new process takes over after a process ends.
TEST(ProcessSession, EachListGetsItsOwnOutcomeAndAnEndedProcessIsReplaced) {
    const std::string lookalike = endOfListStart("0123456789abcdef") + "0\n";
    const std::vector<ListCase> cases = {
        {"arguments of any bytes",
         {"echo", "a\nb", "", "3\n[x]", lookalike},
         0,
         "note\n[a\nb][][3\n[x]][" + lookalike + "]",
         true},
        {"a refusal", {"refuse"}, 1, "Error: refused\n", true},
        {"a crash", {"crash"}, testing::abortedToolStatus(), "", false},
        {"an exit amid the list", {"exit"}, 5, "", false},
        {"no arguments", {}, 0, "note\n", true},
    };
    const testing::TempFolder folder;
    ProcessSession session(servingTool(), folder.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = session.run({"pid"}, {});
        const auto result = session.run(c.arguments, {});
        EXPECT_TRUE(result.started);
        EXPECT_FALSE(result.stopped);
        EXPECT_EQ(result.exitStatus, c.exitStatus);
        EXPECT_EQ(testing::consoleText(result.output), c.output);
        const auto after = session.run({"pid"}, {});
        EXPECT_EQ(after.exitStatus, 0);
        EXPECT_EQ(before.output == after.output, c.sameProcessAfter)
            << before.output << " then " << after.output;
    }
}

// A stop ends the list in flight, hung or not, and the next list runs in a new process.
TEST(ProcessSession, AStopEndsTheListInFlightAndTheNextRunsAfresh) {
    const testing::TempFolder folder;
    ProcessSession session(servingTool(), folder.path());
    const auto before = session.run({"pid"}, {});
    std::atomic<int> asked{0};
    const auto stopped = session.run({"hang"}, [&] { return ++asked > 2; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.exitStatus, -1);
    const auto next = session.run({"echo", "x"}, {});
    EXPECT_FALSE(next.stopped);
    EXPECT_EQ(testing::consoleText(next.output), "note\n[x]");
    EXPECT_NE(session.run({"pid"}, {}).output, before.output);
}

TEST(ProcessSession, AToolThatCannotStartIsReportedAsRunProcessReportsIt) {
    const testing::TempFolder folder;
    ProcessSession session(folder.path() / "missing", folder.path());
    const auto result = session.run({"echo"}, {});
    EXPECT_FALSE(result.started);
    EXPECT_EQ(result.startError,
              runProcess(folder.path() / "missing", {}, folder.path()).startError);
}

}  // namespace
}  // namespace tembrix::platform
