#include <gtest/gtest.h>

#include "ToolRun.h"

namespace tembrix::xwmaconv::testing {
namespace {

// Windows programs answer /? with their usage, as the system's own tools do.
TEST(WindowsHelp, SlashQuestionMarkShowsTheUsageAndSucceeds) {
    const auto result = runXwmaconv({"/?"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardOutput.rfind("Usage: xwmaconv", 0), 0u) << result.standardOutput;
}

}  // namespace
}  // namespace tembrix::xwmaconv::testing
