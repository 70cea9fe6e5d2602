#include <gtest/gtest.h>

#include "FuzToolRun.h"

namespace tembrix::fuztool::testing {
namespace {

// Windows programs answer /? with their usage, as the system's own tools do.
TEST(WindowsHelp, EveryHelpSwitchShowsTheUsageAndSucceeds) {
    TempFolder folder;
    for (const char* help : {"/?", "-h", "--help"}) {
        const auto result = runFuzTool(folder.path(), {help});
        EXPECT_EQ(result.exitStatus, 0) << help;
        EXPECT_EQ(result.standardOutput.rfind("Usage:\n", 0), 0u)
            << help << ": " << result.standardOutput;
    }
}

}  // namespace
}  // namespace tembrix::fuztool::testing
