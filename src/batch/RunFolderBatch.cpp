#include "RunFolderBatch.h"

#include <optional>
#include <thread>

#include "batch/BatchPool.h"
#include "batch/BatchSummary.h"
#include "batch/ExtractedTool.h"
#include "batch/PerFileAction.h"
#include "batch/TextLookup.h"
#include "batch/ToolPayload.h"
#include "platform/DirectorySearch.h"
#include "platform/FileDeletion.h"

namespace tembrix::batch {
namespace {

FileOutcome deleteOne(const std::filesystem::path& entry) {
    if (const auto error = platform::deleteEntry(entry)) return {error.message()};
    return {};
}

// A tool handed a pipe, socket or device could wait on it forever; a folder is no input.
// Links count as what they point to; a missing entry is left to the tool to report.
std::optional<FileOutcome> refusalOfNonRegular(const std::filesystem::path& entry) {
    std::error_code error;
    const auto type = std::filesystem::status(entry, error).type();
    using std::filesystem::file_type;
    if (type == file_type::regular || type == file_type::not_found) return std::nullopt;
    if (type == file_type::directory) return FileOutcome{translate("BatchRun", "是文件夹，未处理")};
    return FileOutcome{translate("BatchRun", "不是普通文件（管道、套接字或设备），未处理")};
}

FileOutcome launchOne(const FolderBatchCommand& command, const std::filesystem::path& entry,
                      const ExtractedTool& tool, const platform::BatchProgress& progress) {
    if (auto refusal = refusalOfNonRegular(entry)) return *refusal;
    return LaunchTool(tool.path(), toolArgumentsFor(command.action, entry.string()),
                      tool.path().parent_path(), [&] { return progress.cancelRequested(); });
}

PoolResult processEntries(const FolderBatchCommand& command,
                          const std::vector<std::filesystem::path>& entries,
                          const ExtractedTool* tool, const BatchEnvironment& environment,
                          platform::UserInterface& ui) {
    // Deletions go one after the other, in search order; tools run side by side.
    const unsigned workers = tool ? environment.maxProcesses : 1;
    PoolResult result;
    ui.runWithProgress([&](platform::BatchProgress& progress) {
        auto perFile = [&](std::size_t index) {
            if (!tool) return deleteOne(entries[index]);
            return launchOne(command, entries[index], *tool, progress);
        };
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
        command.payload ? ExtractedTool::extract(*command.payload, environment.programDirectory,
                                                 environment.payloads, toolError)
                        : std::nullopt;
    if (!toolError.empty()) {
        ui.showMessage(toolError);
        return;
    }
    const auto folder = ui.chooseFolder(translate("BatchRun", command.promptTitle));
    if (folder.empty()) {
        ui.showMessage(translate("BatchRun", kCancelText));
        return;
    }
    std::error_code searchError;
    // The suffix is "\*.ext"; the search wants ".ext".
    const auto entries =
        platform::findEntriesWithExtension(folder, command.searchSuffix + 2, searchError);
    if (searchError) {
        ui.showMessage(fillIn(translate("BatchRun", "无法读取文件夹 %1：%2"),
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
