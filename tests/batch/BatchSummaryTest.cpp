#include <gtest/gtest.h>

#include "batch/BatchSummary.h"

namespace tembrix::batch {
namespace {

TEST(BatchSummary, NamesTheFirstFailuresInSearchOrderAndCountsTheRest) {
    std::vector<std::filesystem::path> entries;
    PoolResult result;
    for (std::size_t i = 0; i < 8; ++i) {
        entries.push_back("/f/" + std::to_string(i) + ".fuz");
        result.failures.push_back({i, "Error " + std::to_string(i)});
    }
    result.total = result.done = 8;
    EXPECT_EQ(batchSummary("解包完成！", result, entries),
              "解包完成！\n\n8 个文件失败：\n0.fuz：Error 0\n1.fuz：Error 1\n2.fuz：Error 2"
              "\n3.fuz：Error 3\n4.fuz：Error 4\n……另有 3 个");

    result.failures.clear();
    EXPECT_EQ(batchSummary("解包完成！", result, entries), "解包完成！");

    result.cancelled = true;
    result.done = 3;
    EXPECT_EQ(batchSummary("解包完成！", result, entries), "操作取消！已处理 3 / 8 个文件。");
}

}  // namespace
}  // namespace tembrix::batch
