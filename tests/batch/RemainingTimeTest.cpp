/*
 * Checks the remaining-time text, first from plain numbers, then as the pool reports it to the
 * progress window.
 */
#include <gtest/gtest.h>

#include "ScriptedUserInterface.h"
#include "batch/BatchPool.h"
#include "batch/RemainingTime.h"

namespace tembrix::batch {
namespace {

struct EstimateCase {
    std::int64_t elapsedMilliseconds;
    std::size_t done;
    std::size_t total;
    const char* expected;
};

TEST(RemainingTime, FollowsThePaceSoFar) {
    // Files left times the mean time per file: 10000 ms for 100 files is 100 ms each, so the 2900
    // left of 3000 need 290 s, 4 min 50 s.
    const EstimateCase cases[] = {
        {5000, 0, 10, "正在估算"},
        {1000, 10, 30, "约 2 秒"},
        {10000, 100, 3000, "约 4 分 50 秒"},
        {10000, 100, 200, "约 10 秒"},
        {60000, 10, 1000, "约 1 小时 39 分"},
        {3000, 1, 1201, "约 1 小时 00 分"},
        {60000, 10, 10, "约 0 秒"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(remainingTimeText(c.elapsedMilliseconds, c.done, c.total), c.expected)
            << c.done << " of " << c.total;
}

TEST(RemainingTime, TheBatchReportsItFromTheStartToTheEnd) {
    testing::ScriptedUserInterface ui;
    ui.runWithProgress("pool", [&](platform::BatchProgress& progress) {
        runPool(
            3, 1, [](std::size_t) { return FileOutcome{}; }, progress);
    });
    // One text before the first file and one after each of three.
    ASSERT_EQ(ui.timesLeft.size(), 4u);
    EXPECT_EQ(ui.timesLeft.front(), "正在估算");
    EXPECT_EQ(ui.timesLeft.back(), "约 0 秒");
}

}  // namespace
}  // namespace tembrix::batch
