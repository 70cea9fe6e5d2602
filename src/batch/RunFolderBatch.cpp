#include "RunFolderBatch.h"

#include <optional>
#include <thread>

#include "batch/BatchPool.h"
#include "batch/BatchSummary.h"
#include "batch/ExtractedTool.h"
#include "batch/PerFileAction.h"
#include "batch/ToolPayload.h"
#include "platform/DirectorySearch.h"
#include "platform/FileDeletion.h"
#include "platform/UserText.h"

namespace tembrix::batch {
namespace {

FileOutcome deleteOne(const std::filesystem::path& entry) {
    if (const auto error = platform::deleteEntry(entry)) return {error.message()};
    return {};
}

PoolResult processEntries(const FolderBatchCommand& command,
                          const std::vector<std::filesystem::path>& entries,
                          const ExtractedTool* tool, const BatchEnvironment& environment,
                          platform::UserInterface& ui) {
    // Deletions go one after the other, in search order; tools run side by side.
    const unsigned workers = tool ? environment.maxProcesses : 1;
    auto perFile = [&](std::size_t index) {
        if (!tool) return deleteOne(entries[index]);
        return LaunchTool(tool->path(), toolArgumentsFor(command.action, entries[index].string()),
                          tool->path().parent_path());
    };
    PoolResult result;
    ui.runWithProgress([&](platform::BatchProgress& progress) {
        result = runPool(entries.size(), workers, perFile, progress);
    });
    return result;
}

}  // namespace

BatchEnvironment defaultBatchEnvironment() {
    return {GetProgramDirectory(), std::max(1u, std::thread::hardware_concurrency())};
}

void RunFolderBatch(const FolderBatchCommand& command, platform::UserInterface& ui) {
    RunFolderBatch(command, ui, defaultBatchEnvironment());
}

void RunFolderBatch(const FolderBatchCommand& command, platform::UserInterface& ui,
                    const BatchEnvironment& environment) {
    std::string toolError;
    std::optional<ExtractedTool> tool =
        command.payload
            ? ExtractedTool::extract(*command.payload, environment.programDirectory, toolError)
            : std::nullopt;
    if (!toolError.empty()) {
        ui.showMessage(toolError);
        return;
    }
    const auto folder =
        ui.chooseFolder(platform::UserText::translate("batch", command.promptTitle));
    if (folder.empty()) {
        ui.showMessage(platform::UserText::translate("batch", kCancelText));
        return;
    }
    std::error_code searchError;
    // The suffix is "\*.ext"; the search wants ".ext".
    const auto entries =
        platform::findEntriesWithExtension(folder, command.searchSuffix + 2, searchError);
    if (searchError) {
        ui.showMessage(platform::UserText::fill(
            platform::UserText::translate("batch", "无法读取文件夹 %1：%2"),
            {folder.string(), searchError.message()}));
        return;
    }
    PoolResult result;
    if (!entries.empty())
        result = processEntries(command, entries, tool ? &*tool : nullptr, environment, ui);
    tool.reset();
    ui.showMessage(batchSummary(command.completionText, result, entries));
}

}  // namespace tembrix::batch
