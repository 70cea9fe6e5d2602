#include <gtest/gtest.h>

#include "batch/UserChoices.h"
#include "platform/MemorySettingsStore.h"

namespace tembrix::batch {
namespace {

// The later voice options start off, with the pad the guides' middle; every choice is kept
// for the next run, and a pad that is not in the list falls back to the default.
TEST(UserChoices, TheLaterVoiceOptionsStartOffAndAreRemembered) {
    platform::MemorySettingsStore settings;
    {
        const UserChoices fresh(settings);
        EXPECT_FALSE(fresh.limitPeaks());
        EXPECT_FALSE(fresh.trimSilence());
        EXPECT_FALSE(fresh.reduceNoise());
        EXPECT_EQ(fresh.trimPad(), 250);
        UserChoices chosen(settings);
        chosen.setLimitPeaks(true);
        chosen.setTrimSilence(true);
        chosen.setTrimPad(500);
        chosen.setReduceNoise(true);
    }
    const UserChoices next(settings);
    EXPECT_TRUE(next.limitPeaks());
    EXPECT_TRUE(next.trimSilence());
    EXPECT_TRUE(next.reduceNoise());
    EXPECT_EQ(next.trimPad(), 500);
    settings.setValue("audioTrimPad", "300");
    EXPECT_EQ(UserChoices(settings).trimPad(), 250);
}

TEST(UserChoices, PadsAreWrittenInSecondsWithAPoint) {
    const struct {
        int ms;
        const char* seconds;
    } cases[] = {{100, "0.1"}, {250, "0.25"}, {500, "0.5"}, {0, "0"}, {1500, "1.5"}, {5, "0.005"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(padSeconds(c.ms), c.seconds);
    }
}

}  // namespace
}  // namespace tembrix::batch
