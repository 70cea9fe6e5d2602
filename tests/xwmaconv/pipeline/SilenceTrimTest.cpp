#include <gtest/gtest.h>

#include "xwmaconv/pipeline/SilenceTrim.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

// The longer silence at an end is cut to the pad, the shorter one padded, and only the ends
// are touched: the cut keeps everything between the pads.
TEST(SilenceTrim, EachEndIsCutOrPaddedToThePad) {
    const struct {
        const char* name;
        SilenceEnds ends;
        const char* filters;
        int64_t frames;
    } cases[] = {
        {"both long", {10000, 3000, 6000}, "atrim=start_sample=2500:end_sample=6500", 4000},
        {"both short", {3100, 50, 3000}, "adelay=delays=450S:all=1,apad=pad_len=400", 3950},
        {"none", {2000, 0, 2000}, "adelay=delays=500S:all=1,apad=pad_len=500", 3000},
        {"long before, short after",
         {5000, 2000, 4900},
         "atrim=start_sample=1500:end_sample=5000,apad=pad_len=400",
         3900},
        {"exactly the pad", {2000, 500, 1500}, "", 2000},
        {"all silence", {4000, 4000, 4000}, "", 4000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trimFilters(c.ends, 500), c.filters);
        EXPECT_EQ(framesAfterTrim(c.ends, 500), c.frames);
    }
}

TEST(SilenceTrim, TheThresholdFollowsTheLoudnessDownToTheFloor) {
    EXPECT_DOUBLE_EQ(silenceThresholdDb(-16.0), -56.0);
    EXPECT_DOUBLE_EQ(silenceThresholdDb(-30.0), -60.0);
    EXPECT_DOUBLE_EQ(silenceThresholdDb(std::nullopt), -60.0);
}

}  // namespace
}  // namespace tembrix::xwmaconv::pipeline
