#include "RunFolderBatch.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "batch/AudioLines.h"
#include "batch/BatchPool.h"
#include "batch/BatchSummary.h"
#include "batch/CheckFindings.h"
#include "batch/ExtractedTool.h"
#include "batch/OutputReplacement.h"
#include "batch/PerFileAction.h"
#include "batch/TextLookup.h"
#include "batch/ToolNotes.h"
#include "batch/ToolPayload.h"
#include "batch/UserChoices.h"
#include "platform/DirectorySearch.h"
#include "platform/FileDeletion.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ReadablePath.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

// What every file of one run needs besides its own path.
struct FileWork {
    const FolderBatchCommand& command;
    const ExtractedTool* tool;
    AudioOptions options;        // the bit rate, for every converting command
    platform::FileTrash* trash;  // set when deleted or replaced files go to the trash
    const AudioLines* lines;     // set for the audio commands
    std::vector<checkreport::FileReport>* reports;  // set for the check, one per entry
};

// Why a delete command keeps an entry it refuses: it is read-only or a folder. Empty for an
// entry that may go, or whose refusal is an error to report.
std::string reasonToKeep(std::error_code refusal) {
    if (refusal == std::errc::permission_denied) return translate("BatchRun", "只读文件，已保留");
    if (refusal == std::errc::is_a_directory) return translate("BatchRun", "是文件夹，已保留");
    return {};
}

// The check's report from what its tool printed; a failure when there is none.
FileOutcome readReport(std::string_view output, checkreport::FileReport& report) {
    const auto start = output.find("kind=");
    const auto parsed =
        start == std::string_view::npos
            ? std::nullopt
            : checkreport::parseReportLine(output.substr(start, output.find('\n', start) - start));
    if (!parsed)
        return {fillIn(translate("BatchRun", "工具的检查结果无法识别：%1"),
                       {std::string(output.substr(0, output.find('\n')))})};
    report = *parsed;
    return {};
}

FileOutcome deleteOne(const std::filesystem::path& entry, platform::FileTrash* trash) {
    if (auto reason = reasonToKeep(platform::deletionRefusal(entry)); !reason.empty())
        return {.error = std::move(reason), .left = true};
    if (trash) return {trash->moveToTrash(entry)};
    if (const auto error = platform::deleteEntry(entry)) return {error.message()};
    return {};
}

// A tool handed a pipe, socket or device could wait on it forever; a folder is no input.
// Links count as what they point to; an entry that cannot be looked at, or a link that leads
// nowhere, is refused with that reason.
std::optional<FileOutcome> refusalOfNonRegular(const std::filesystem::path& entry) {
    std::error_code error;
    const auto type = std::filesystem::status(entry, error).type();
    using std::filesystem::file_type;
    if (type == file_type::regular) return std::nullopt;
    if (type == file_type::directory) return FileOutcome{translate("BatchRun", "是文件夹，未处理")};
    if (type == file_type::not_found && std::filesystem::is_symlink(entry, error))
        return FileOutcome{translate("BatchRun", "是指向不存在的文件的链接，未处理")};
    if (type == file_type::not_found) return std::nullopt;  // gone meanwhile: the tool says so
    if (error) return FileOutcome{error.message()};
    return FileOutcome{translate("BatchRun", "不是普通文件（管道、套接字或设备），未处理")};
}

FileOutcome runTool(const FileWork& work, const ToolArguments& arguments,
                    const platform::BatchProgress& progress, std::string* output = nullptr) {
    return LaunchTool(
        work.tool->path(), arguments, work.tool->path().parent_path(),
        [&] { return progress.cancelRequested(); }, output);
}

// A tool start whose outputs may replace earlier files, which then go to the trash unless they
// hold the same bytes.
FileOutcome runToolReplacing(const FileWork& work, ToolArguments arguments,
                             const std::string& entryPath,
                             const platform::BatchProgress& progress) {
    const PerFileAction action = work.command.action;
    OutputReplacement replacement(std::move(arguments), entryPath,
                                  outputPathsFor(action, entryPath), outputsFollowInput(action));
    if (const auto refusal = replacement.refusal()) return {*refusal};
    FileOutcome outcome = runTool(work, replacement.arguments(), progress);
    replacement.finish(outcome, {work.trash});
    return outcome;
}

// A LIP file is checked here; the other kinds by the tool, whose report line is read back.
FileOutcome checkOne(const FileWork& work, const std::filesystem::path& entry,
                     const platform::BatchProgress& progress, checkreport::FileReport& report) {
    if (isLipFile(entry)) {
        report = lipFileReport(entry);
        return {};
    }
    std::string output;
    FileOutcome outcome =
        runTool(work, toolArgumentsFor(work.command.action, platform::utf8FromPath(entry)),
                progress, &output);
    if (outcome.failed() || outcome.stopped) return outcome;
    return readReport(output, report);
}

// An audio line: refused when another input has its name, else encoded (or copied) and, for
// a .fuz, packed with its LIP file or an empty LIP block.
FileOutcome convertAudio(const FileWork& work, const RunFacts& facts, std::size_t index,
                         const std::filesystem::path& entry,
                         const platform::BatchProgress& progress) {
    if (const auto namesake = work.lines->namesake(index))
        return {fillIn(translate("BatchRun", "与 %1 同名，两个都未转换"),
                       {shownPath(facts.entries.path(*namesake), facts.folder)})};
    if (auto refusal = refusalOfNonRegular(entry)) return *refusal;
    AudioOptions options = work.options;
    const auto lip = work.lines->lipFor(index);
    if (lip) options.lip = platform::utf8FromPath(*lip);
    const std::string entryPath = platform::utf8FromPath(entry);
    FileOutcome outcome = runToolReplacing(
        work, audioArgumentsFor(work.command.action, entryPath, options), entryPath, progress);
    if (outcome.failed() || outcome.stopped) return outcome;
    outcome.packedWithoutLip = work.command.action == PerFileAction::AudioToFuz && !lip;
    if (options.loudnessTarget) outcome.loudness = takeLoudnessChange(outcome.notes);
    return outcome;
}

// The entry `index` of the search, whose whole path is `entry`.
FileOutcome processOne(const FileWork& work, const RunFacts& facts, std::size_t index,
                       const std::filesystem::path& entry,
                       const platform::BatchProgress& progress) {
    if (!work.tool) return deleteOne(entry, work.trash);
    if (work.lines) return convertAudio(work, facts, index, entry, progress);
    if (auto refusal = refusalOfNonRegular(entry)) return *refusal;
    // Each index goes to one worker only, so its report needs no lock.
    if (work.reports) return checkOne(work, entry, progress, (*work.reports)[index]);
    const std::string entryPath = platform::utf8FromPath(entry);
    return runToolReplacing(work,
                            toolArgumentsFor(work.command.action, entryPath, work.options.bitRate),
                            entryPath, progress);
}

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

PoolResult processEntries(const FileWork& work, const RunFacts& facts,
                          const BatchEnvironment& environment, platform::BatchProgress& progress) {
    // Deletions go one after the other, in search order; tools run side by side.
    const unsigned workers = work.tool ? environment.maxProcesses : 1;
    auto perFile = [&](std::size_t index) {
        // Made once per file: the search keeps a path as its folders and its name.
        const auto entry = facts.entries.path(index);
        progress.setCurrentFile(shownPath(entry, facts.folder));
        FileOutcome outcome = processOne(work, facts, index, entry, progress);
        namesInsteadOfPaths(outcome, entry);
        return outcome;
    };
    return runPool(facts.entries.size(), workers, perFile, progress);
}

// How a search ended: matches found (maybe none), cancelled, or the folder unreadable.
struct SearchEnd {
    bool cancelled = false;
    std::error_code error;
};

// The matches in the folder (and its sub-folders when chosen) and how many the sub-folders
// hold when they were left out. Runs under the progress window, so that a large or deep tree
// keeps the window alive and can be cancelled.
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
    if (!end.error && facts.entries.empty() && !facts.includeSubfolders)
        facts.inSubfolders =
            platform::findEntriesInTree(facts.folder, extensions, end.error, ignored, stop).size();
    // The check lists a line's files together.
    if (facts.command.checks()) facts.entries.sortByPath();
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
        ui.showMessage(fillIn(translate("BatchRun", "无法读取文件夹 %1：%2"),
                              {platform::readablePath(facts.folder), end.error.message()}));
    return !end.error;
}

// What a delete would do with the matches: how many go, and why each of the others stays.
struct DeletionPlan {
    std::size_t going = 0;
    std::vector<FailedFile> kept;     // read-only files and folders
    std::vector<FailedFile> refused;  // entries that could not even be looked at
};

DeletionPlan deletionPlan(const RunFacts& facts) {
    DeletionPlan plan;
    for (std::size_t index = 0; index < facts.entries.size(); ++index) {
        const auto refusal = platform::deletionRefusal(facts.entries.path(index));
        if (!refusal)
            ++plan.going;
        else if (auto reason = reasonToKeep(refusal); !reason.empty())
            plan.kept.push_back({index, std::move(reason)});
        else
            plan.refused.push_back({index, refusal.message()});
    }
    return plan;
}

// When nothing would go there is nothing to ask or delete; the result says why each entry stays.
PoolResult nothingDeleted(DeletionPlan plan) {
    PoolResult result;
    result.total = result.done = plan.kept.size() + plan.refused.size();
    result.states.assign(result.total, FileState::Failed);
    result.left = std::move(plan.kept);
    result.failures = std::move(plan.refused);
    return result;
}

// The question counts only the files that will go, and says how many read-only files and
// folders stay.
std::string deletionQuestion(const RunFacts& facts, const DeletionPlan& plan) {
    std::string question;
    if (facts.toTrash && facts.includeSubfolders)
        question =
            translate("BatchRun", "要把文件夹“%1”及其子文件夹中的 %2 个 %3 文件移到回收站吗？");
    else if (facts.toTrash)
        question = translate("BatchRun", "要把文件夹“%1”中的 %2 个 %3 文件移到回收站吗？");
    else if (facts.includeSubfolders)
        question = translate("BatchRun",
                             "要永久删除文件夹“%1”及其子文件夹中的 %2 个 %3 文件吗？\n"
                             "这里没有回收站，删除后无法恢复。");
    else
        question = translate("BatchRun",
                             "要永久删除文件夹“%1”中的 %2 个 %3 文件吗？\n"
                             "这里没有回收站，删除后无法恢复。");
    question = fillIn(question, {platform::readablePath(facts.folder), std::to_string(plan.going),
                                 facts.command.extension()});
    if (!plan.kept.empty())
        question.append("\n").append(fillIn(translate("BatchRun", "%1 个只读文件或文件夹将保留。"),
                                            {std::to_string(plan.kept.size())}));
    return question;
}

// Asks before a delete command removes anything; true when the run may go on. Where nothing
// would go, it asks nothing and the result already holds what became of every entry.
bool confirmDeletion(RunFacts& facts, const BatchEnvironment& environment,
                     platform::UserInterface& ui) {
    if (!facts.command.deletes() || facts.entries.empty()) return true;
    facts.toTrash = environment.trash && environment.trash->available(facts.folder);
    DeletionPlan plan = deletionPlan(facts);
    if (plan.going == 0) {
        facts.result = nothingDeleted(std::move(plan));
        return true;
    }
    return ui.confirm(deletionQuestion(facts, plan));
}

// The LIP files a .fuz can take are searched where the inputs were; a search that fails
// leaves every line without one, to be named in the summary.
AudioLines audioLines(const RunFacts& facts, const platform::BatchProgress& progress) {
    platform::FoundFiles lipFiles(facts.folder);
    if (facts.command.action == PerFileAction::AudioToFuz) {
        std::error_code error;
        std::vector<platform::UnreadableFolder> unreadable;
        lipFiles = facts.includeSubfolders
                       ? platform::findEntriesInTree(facts.folder, {".lip"}, error, unreadable,
                                                     [&] { return progress.cancelRequested(); })
                       : platform::findEntriesWithExtension(facts.folder, {".lip"}, error);
    }
    return AudioLines(facts.entries, std::move(lipFiles));
}

AudioOptions audioOptions(const FolderBatchCommand& command, const UserChoices& choices) {
    AudioOptions options{choices.bitRate()};
    if (!command.convertsAudio()) return options;
    options.mono = choices.mono();
    if (choices.evenLoudness()) options.loudnessTarget = choices.loudnessTarget();
    return options;
}

// Runs the command over the found entries. The audio commands first pair every line with its
// LIP file and find namesakes; the check keeps one report per entry and then looks at the
// names together.
void processFound(const FileWork& work, RunFacts& facts, const BatchEnvironment& environment,
                  platform::BatchProgress& progress) {
    FileWork fileWork = work;
    std::optional<AudioLines> lines;
    if (facts.command.convertsAudio()) fileWork.lines = &lines.emplace(audioLines(facts, progress));
    if (facts.command.checks()) {
        facts.reports.resize(facts.entries.size());
        fileWork.reports = &facts.reports;
    }
    facts.result = processEntries(fileWork, facts, environment, progress);
    if (facts.command.checks()) addNameProblems(facts);
}

// How many entries have an output that is already there and would be replaced.
std::size_t entriesReplacingFiles(const RunFacts& facts) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < facts.entries.size(); ++index) {
        const std::string entry = platform::utf8FromPath(facts.entries.path(index));
        if (replacesAFile(outputPathsFor(facts.command.action, entry), entry)) ++count;
    }
    return count;
}

// Earlier outputs go to the trash where the folder has one; elsewhere the user is asked once,
// before anything is written, whether they may be replaced for good. True when nothing needs
// asking.
bool replacesWithoutAsking(RunFacts& facts, FileWork& work, const BatchEnvironment& environment) {
    if (facts.command.checks()) return true;
    facts.toTrash = environment.trash && environment.trash->available(facts.folder);
    if (facts.toTrash) work.trash = environment.trash;
    return facts.toTrash || (facts.replacing = entriesReplacingFiles(facts)) == 0;
}

std::string replacementQuestion(const RunFacts& facts) {
    return fillIn(translate("BatchRun",
                            "文件夹“%1”中有 %2 个文件的输出将替换已有的文件。\n"
                            "这里没有回收站，被替换的文件无法恢复。要继续吗？"),
                  {platform::readablePath(facts.folder), std::to_string(facts.replacing)});
}

// A conversion searches and works under one progress window, unless it must ask first whether
// earlier files may be replaced for good. False when the run ended early (the message is
// shown).
bool searchAndProcess(RunFacts& facts, FileWork& work, const BatchEnvironment& environment,
                      platform::UserInterface& ui) {
    const std::string title = translate("BatchRun", facts.command.caption);
    SearchEnd end;
    bool asks = false;
    ui.runWithProgress(title, [&](platform::BatchProgress& progress) {
        end = search(facts, progress);
        if (end.cancelled || end.error || facts.entries.empty()) return;
        asks = !replacesWithoutAsking(facts, work, environment);
        if (!asks) processFound(work, facts, environment, progress);
    });
    facts.ended = !searchLetsRunGoOn(end, facts, ui);
    if (facts.ended || !asks) return !facts.ended;
    if (!ui.confirm(replacementQuestion(facts))) {
        facts.declined = true;
        ui.showMessage(translate("BatchRun", kCancelText));
        return false;
    }
    ui.runWithProgress(title, [&](platform::BatchProgress& progress) {
        processFound(work, facts, environment, progress);
    });
    return true;
}

// A delete asks between the search and the work, so each has its own progress window.
bool searchAskAndDelete(RunFacts& facts, FileWork& work, const BatchEnvironment& environment,
                        platform::UserInterface& ui) {
    const std::string title = translate("BatchRun", facts.command.caption);
    SearchEnd end;
    ui.runWithProgress(title,
                       [&](platform::BatchProgress& progress) { end = search(facts, progress); });
    facts.ended = !searchLetsRunGoOn(end, facts, ui);
    if (facts.ended) return false;
    if (!confirmDeletion(facts, environment, ui)) {
        facts.declined = true;
        ui.showMessage(translate("BatchRun", kCancelText));
        return false;
    }
    if (facts.toTrash) work.trash = environment.trash;
    // A result made before the work is the question's own: nothing would go.
    if (facts.result.total == 0 && !facts.entries.empty())
        ui.runWithProgress(title, [&](platform::BatchProgress& progress) {
            facts.result = processEntries(work, facts, environment, progress);
        });
    return true;
}

}  // namespace

BatchEnvironment defaultBatchEnvironment() {
    return {GetProgramDirectory(), std::max(1u, std::thread::hardware_concurrency())};
}

RunFacts RunFolderBatch(const FolderBatchCommand& command, platform::UserInterface& ui,
                        const BatchEnvironment& environment, std::filesystem::path folder) {
    RunFacts facts{.command = command, .folder = folder, .ended = true};
    std::string toolError;
    std::optional<ExtractedTool> tool =
        command.payload ? ExtractedTool::extract(*command.payload, environment.programDirectory,
                                                 environment.payloads, toolError)
                        : std::nullopt;
    if (!toolError.empty()) {
        ui.showMessage(toolError);
        return facts;
    }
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
    FileWork work{
        command, tool ? &*tool : nullptr, audioOptions(command, choices), nullptr, nullptr,
        nullptr};
    facts.loudnessTarget = work.options.loudnessTarget;
    if (!(command.deletes() ? searchAskAndDelete(facts, work, environment, ui)
                            : searchAndProcess(facts, work, environment, ui)))
        return facts;
    tool.reset();
    ui.showMessage(batchSummary(facts));
    return facts;
}

}  // namespace tembrix::batch
