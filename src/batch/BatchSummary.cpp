#include "BatchSummary.h"

#include "batch/FolderBatchCommand.h"
#include "batch/TextLookup.h"

namespace tembrix::batch {
namespace {

std::string failureLines(const PoolResult& result,
                         const std::vector<std::filesystem::path>& entries) {
    std::string text = "\n\n" + fillIn(translate("BatchRun", "%1 个文件失败："),
                                       {std::to_string(result.failures.size())});
    const std::size_t named = std::min(result.failures.size(), kFailuresNamed);
    for (std::size_t i = 0; i < named; ++i) {
        const auto& failure = result.failures[i];
        text += "\n" + fillIn(translate("BatchRun", "%1：%2"),
                              {entries[failure.index].filename().string(), failure.error});
    }
    if (result.failures.size() > named)
        text += "\n" + fillIn(translate("BatchRun", "……另有 %1 个"),
                              {std::to_string(result.failures.size() - named)});
    return text;
}

}  // namespace

std::string batchSummary(const char* completionText, const PoolResult& result,
                         const std::vector<std::filesystem::path>& entries) {
    std::string text;
    if (result.cancelled) {
        text = translate("BatchRun", kCancelText) +
               fillIn(translate("BatchRun", "已处理 %1 / %2 个文件。"),
                      {std::to_string(result.done), std::to_string(result.total)});
    } else {
        text = translate("BatchRun", completionText);
    }
    if (!result.failures.empty()) text += failureLines(result, entries);
    return text;
}

}  // namespace tembrix::batch
