/*
 * Runs built programs for the tests and hands back their output and exit status. runTool() starts
 * one process and waits for it, while expectListsRunAsAlone() sets separate processes against one
 * session that takes the same lists in turn, so that anything a list leaves behind for the next
 * one shows as a difference.
 */
#include "ToolRunner.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/ExecutablePath.h"
#include "platform/ProcessRunner.h"

namespace tembrix::testing {

std::filesystem::path builtExecutable(const std::string& name) {
    // The build puts every executable into one folder.
    return platform::executablePath().parent_path() / (name + TEMBRIX_EXECUTABLE_SUFFIX);
}

ToolResult runTool(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const ToolStart& start) {
    // The output limit is the largest possible, so that long output arrives whole.
    const platform::ProcessOptions options{
        .separateErrorOutput = true,
        .outputLimit = std::numeric_limits<std::size_t>::max(),
        .environment = start.environment,
        .addressSpaceLimit = start.addressSpaceLimit,
        .started = start.whileRunning,
    };
    auto run = platform::runProcess(program, arguments, start.workingDirectory, options);
    // ADD_FAILURE marks the test failed but does not leave the function, so the caller still gets
    // a result, with `started` false.
    if (!run.started) ADD_FAILURE() << "cannot start " << program << ": " << run.startError;
    return {run.started, run.exitStatus, consoleText(std::move(run.output)),
            consoleText(std::move(run.errorOutput)), std::move(run.startError)};
}

void expectListsRunAsAlone(const std::filesystem::path& tool,
                           const std::vector<std::vector<std::string>>& lists,
                           const TempFolder& one, const TempFolder& many,
                           const ListInFolder& inFolder) {
    // An empty `inFolder` tests as false, and the list then passes unchanged.
    const auto in = [&](const TempFolder& folder, const std::vector<std::string>& list) {
        return inFolder ? inFolder(folder, list) : list;
    };
    platform::ProcessSession session(tool, many.path());
    for (const auto& list : lists) {
        // The last argument names the list in failure messages; back() must not be called on an
        // empty one.
        SCOPED_TRACE(list.empty() ? std::string() : list.back());
        const auto alone = platform::runProcess(tool, in(one, list), one.path());
        const auto listed = session.run(in(many, list), {});
        ASSERT_TRUE(alone.started && listed.started);
        EXPECT_EQ(listed.exitStatus, alone.exitStatus);
        // The two runs work in different folders, so their paths are masked before comparing.
        EXPECT_EQ(withoutFolder(listed.output, many), withoutFolder(alone.output, one));
    }
    // Compared once, after all lists, so both folders must start out with the same content.
    EXPECT_EQ(contentsOf(many), contentsOf(one));
}

}  // namespace tembrix::testing
