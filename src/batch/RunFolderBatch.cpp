#include "RunFolderBatch.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "batch/BatchPool.h"
#include "batch/BatchSummary.h"
#include "batch/ExtractedTool.h"
#include "batch/OutputReplacement.h"
#include "batch/TextLookup.h"
#include "batch/ToolPayload.h"
#include "batch/ToolReportText.h"
#include "batch/UserChoices.h"
#include "platform/DirectorySearch.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ReadablePath.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

// The tools name their file, and the files beside it (its LIP file, its output), by whole
// paths, whose folder the summary's line for the file already shows; kept once per failure
// over a deep tree, those paths would outweigh everything else. The names alone stand in, and
// the text gives back the room the paths took, which it would otherwise keep for the run.
// A name with a line break would split the tool's line in the details, so control characters
// are written out.
void namesInsteadOfPaths(FileOutcome& outcome, const std::filesystem::path& entry) {
    const std::string folder = platform::utf8FromPath(entry.parent_path()) +
                               static_cast<char>(std::filesystem::path::preferred_separator);
    const auto shorten = [&](std::string& text) {
        for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
            text.erase(at, folder.size());
        text = withControlsEscaped(text);
        text.shrink_to_fit();
    };
    shorten(outcome.error);
    for (auto& note : outcome.notes) shorten(note);
}

PoolResult processEntries(const RunOfWork& work, const RunFacts& facts,
                          const BatchEnvironment& environment, platform::BatchProgress& progress) {
    auto perFile = [&](std::size_t index) {
        // Made once per file: the search keeps a path as its folders and its name.
        const auto entry = facts.entries.path(index);
        progress.setCurrentFile(shownPath(entry, facts.folder));
        FileOutcome outcome = work.workOn(facts, index, entry, progress);
        namesInsteadOfPaths(outcome, entry);
        return outcome;
    };
    return runPool(facts.entries.size(), work.workersAtOnce(environment.maxProcesses), perFile,
                   progress);
}

// How a search ended: matches found (maybe none), cancelled, or the folder unreadable.
struct SearchEnd {
    bool cancelled = false;
    std::error_code error;
};

// The entries without the files that runs of this program write beside their outputs: those
// are never the user's, and where their process still runs it is writing them.
platform::FoundFiles withoutRunFiles(const platform::FoundFiles& found) {
    platform::FoundFiles kept(found.folderPath(platform::FoundFiles::kTop));
    for (std::size_t folder = 1; folder < found.folderCount(); ++folder)
        kept.addFolder(found.parentOf(folder), found.folderName(folder));
    for (std::size_t index = 0; index < found.size(); ++index)
        if (!runFileOwner(std::filesystem::path(found.name(index))))
            kept.add(found.folderOf(index), found.name(index));
    return kept;
}

// The matches in the folder (and its sub-folders when chosen) and how many the sub-folders
// hold when they were left out. Every run, whatever its command, first removes from the
// folders it searched what an earlier run that ended midway left there, so that no command
// counts, checks or deletes those files as the user's. Runs under the progress window, so that
// a large or deep tree keeps the window alive and can be cancelled.
SearchEnd search(RunFacts& facts, const platform::BatchProgress& progress) {
    SearchEnd end;
    const auto extensions = facts.command.searchedExtensions();
    const auto stop = [&] { return progress.cancelRequested(); };
    std::vector<platform::UnreadableFolder> ignored;
    if (facts.includeSubfolders)
        facts.entries = platform::findEntriesInTree(facts.folder, extensions, end.error,
                                                    facts.unreadableFolders, stop);
    else
        facts.entries = platform::findEntriesWithExtension(facts.folder, extensions, end.error);
    if (!end.error) {
        for (std::size_t folder = 0; folder < facts.entries.folderCount() && !stop(); ++folder)
            removeLeftFiles(facts.entries.folderPath(folder));
        facts.entries = withoutRunFiles(facts.entries);
    }
    if (!end.error && facts.entries.empty() && !facts.includeSubfolders)
        facts.inSubfolders = withoutRunFiles(platform::findEntriesInTree(facts.folder, extensions,
                                                                         end.error, ignored, stop))
                                 .size();
    end.cancelled = progress.cancelRequested();
    return end;
}

// Says why a search ends the run, if it does; true when the run goes on.
bool searchLetsRunGoOn(const SearchEnd& end, const RunFacts& facts, platform::UserInterface& ui) {
    if (end.cancelled) {
        ui.showMessage(translate("BatchRun", kCancelText));
        return false;
    }
    if (end.error)
        ui.showMessage(
            fillIn(translate("BatchRun", "无法读取文件夹 %1：%2"),
                   {platform::readablePath(facts.folder), toolReportText(end.error.message())}));
    return !end.error;
}

// The run searches and works under one progress window; where its work asks the user
// something first, the question comes between the search and the work, each with a window of
// its own. The tool is written only once there are entries to work on, so that a run that
// ends before (nothing found, a question declined) writes none. False when the run ended
// early (the message is shown).
bool searchAndWork(RunFacts& facts, RunOfWork& work, ExtractedTool* tool,
                   const BatchEnvironment& environment, platform::UserInterface& ui) {
    const std::string title = translate("BatchRun", facts.command.caption);
    SearchEnd end;
    std::optional<std::string> question;
    std::string toolError;
    bool worked = false;
    const auto workOnEntries = [&](platform::BatchProgress& progress) {
        if (tool && !tool->write(toolError)) return false;
        facts.result = processEntries(work, facts, environment, progress);
        return true;
    };
    const auto toolWasWritten = [&] {
        if (toolError.empty()) return true;
        ui.showMessage(toolError);
        facts.ended = true;
        return false;
    };
    ui.runWithProgress(title, [&](platform::BatchProgress& progress) {
        end = search(facts, progress);
        if (end.cancelled || end.error || facts.entries.empty()) return;
        work.prepare(facts, progress);
        if (work.settled() || (question = work.question(facts))) return;
        worked = workOnEntries(progress);
    });
    facts.ended = !searchLetsRunGoOn(end, facts, ui);
    if (facts.ended || !toolWasWritten()) return false;
    if (question && !ui.confirm(*question)) {
        facts.declined = true;
        ui.showMessage(translate("BatchRun", kCancelText));
        return false;
    }
    if (question) {
        ui.runWithProgress(title,
                           [&](platform::BatchProgress& progress) { workOnEntries(progress); });
        if (!toolWasWritten()) return false;
    }
    if (worked || question) work.finish(facts);
    return true;
}

}  // namespace

BatchEnvironment defaultBatchEnvironment() {
    return {GetProgramDirectory(), std::max(1u, std::thread::hardware_concurrency())};
}

RunFacts RunFolderBatch(const FolderBatchCommand& command, platform::UserInterface& ui,
                        const BatchEnvironment& environment, std::filesystem::path folder) {
    RunFacts facts{.command = command, .folder = folder, .ended = true};
    std::optional<ExtractedTool> tool;
    if (command.payload)
        tool.emplace(*command.payload, environment.programDirectory, environment.payloads);
    platform::MemorySettingsStore defaults;
    UserChoices choices(environment.settings ? *environment.settings : defaults);
    if (folder.empty())
        folder =
            ui.chooseFolder(translate("BatchRun", command.promptTitle), choices.promptFolder());
    if (folder.empty()) {
        ui.showMessage(translate("BatchRun", kCancelText));
        return facts;
    }
    choices.setLastFolder(folder);
    facts.folder = folder;
    facts.includeSubfolders = choices.includeSubfolders();
    const auto work = command.work.begin({tool ? &*tool : nullptr, choices, environment.trash});
    if (!searchAndWork(facts, *work, tool ? &*tool : nullptr, environment, ui)) return facts;
    tool.reset();
    platform::Message summary = work->summary(facts);
    summary.folder = facts.folder;
    ui.showMessage(summary);
    return facts;
}

}  // namespace tembrix::batch
