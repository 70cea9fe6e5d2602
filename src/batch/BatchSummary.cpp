#include "BatchSummary.h"

#include "batch/FolderBatchCommand.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

std::string failureLines(const PoolResult& result,
                         const std::vector<std::filesystem::path>& entries) {
    std::string text = "\n\n" + std::to_string(result.failures.size()) + " 个文件失败：";
    const std::size_t named = std::min(result.failures.size(), kFailuresNamed);
    for (std::size_t i = 0; i < named; ++i) {
        const auto& failure = result.failures[i];
        // Appended piece by piece: GCC 12 warns falsely about `"\n" + name` at -O3.
        text.append("\n").append(platform::utf8FromPath(entries[failure.index].filename()));
        text.append("：").append(failure.error);
    }
    if (result.failures.size() > named)
        text += "\n……另有 " + std::to_string(result.failures.size() - named) + " 个";
    return text;
}

}  // namespace

std::string batchSummary(const char* completionText, const PoolResult& result,
                         const std::vector<std::filesystem::path>& entries) {
    std::string text;
    if (result.cancelled) {
        text = std::string(kCancelText) + "已处理 " + std::to_string(result.done) + " / " +
               std::to_string(result.total) + " 个文件。";
    } else {
        text = completionText;
    }
    if (!result.failures.empty()) text += failureLines(result, entries);
    return text;
}

}  // namespace tembrix::batch
