/*
 * Drives translate through one shared lookup: the source comes back as written, then as the
 * installed function builds it, then as written again after nullptr.
 */
#include <gtest/gtest.h>

#include "batch/TextLookup.h"

namespace tembrix::batch {
namespace {

TEST(TextLookupTest, TextsStandAsWrittenUntilALookupIsInstalled) {
    EXPECT_EQ(translate("BatchRun", "解包完成！"), "解包完成！");
    setTextLookup([](const char* context, const char* source) {
        return std::string(context) + "/" + source;
    });
    EXPECT_EQ(translate("BatchRun", "解包完成！"), "BatchRun/解包完成！");
    setTextLookup(nullptr);
    EXPECT_EQ(translate("BatchRun", "解包完成！"), "解包完成！");
}

}  // namespace
}  // namespace tembrix::batch
