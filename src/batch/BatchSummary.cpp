#include "BatchSummary.h"

#include "batch/TextLookup.h"
#include "platform/ReadablePath.h"

namespace tembrix::batch {
namespace {

std::string counted(std::size_t count) {
    return std::to_string(count);
}

std::string nothingFoundLines(const RunFacts& facts) {
    const std::string folder = platform::readablePath(facts.folder);
    if (facts.includeSubfolders)
        return fillIn(translate("BatchRun", "文件夹“%1”及其子文件夹中都没有 %2 文件。"),
                      {folder, facts.command.extension()});
    std::string lines = fillIn(translate("BatchRun", "文件夹“%1”中没有 %2 文件。"),
                               {folder, facts.command.extension()});
    // Appended piece by piece here and below: GCC 12 warns falsely about `"\n" + text` at -O3.
    if (facts.inSubfolders > 0)
        lines.append("\n").append(
            fillIn(translate("BatchRun",
                             "它的子文件夹中有 %1 个 %2 文件，勾选“包括子文件夹”即可包括它们。"),
                   {counted(facts.inSubfolders), facts.command.extension()}));
    return lines;
}

std::string countsLine(const RunFacts& facts) {
    const PoolResult& result = facts.result;
    const std::string found = counted(result.total);
    const std::string succeeded = counted(result.done - result.failures.size());
    const std::string failed = counted(result.failures.size());
    if (result.cancelled)
        return fillIn(
            translate("BatchRun", "找到 %1 个 %2 文件：成功 %3 个，失败 %4 个，未开始 %5 个。"),
            {found, facts.command.extension(), succeeded, failed,
             counted(result.total - result.done)});
    return fillIn(translate("BatchRun", "找到 %1 个 %2 文件：成功 %3 个，失败 %4 个。"),
                  {found, facts.command.extension(), succeeded, failed});
}

std::string deletionLine(const RunFacts& facts) {
    const std::string deleted = counted(facts.result.done - facts.result.failures.size());
    if (facts.toTrash)
        return fillIn(translate("BatchRun", "%1 个文件已移到回收站，可以从回收站还原。"),
                      {deleted});
    return fillIn(translate("BatchRun", "%1 个文件已永久删除。"), {deleted});
}

std::string failureDetails(const RunFacts& facts) {
    std::string details;
    for (const auto& unreadable : facts.unreadableFolders) {
        if (!details.empty()) details += "\n";
        details += fillIn(
            translate("BatchRun", "%1：%2"),
            {shownPath(unreadable.folder, facts.folder),
             fillIn(translate("BatchRun", "无法读取此文件夹：%1"), {unreadable.error.message()})});
    }
    for (const auto& failure : facts.result.failures) {
        if (!details.empty()) details += "\n";
        details += fillIn(translate("BatchRun", "%1：%2"),
                          {shownPath(facts.entries[failure.index], facts.folder),
                           platform::readableText(failure.error)});
    }
    return details;
}

std::vector<std::string> fileNotes(const RunFacts& facts) {
    std::vector<std::string> notes;
    for (const auto& file : facts.result.notes)
        for (const auto& line : file.lines)
            notes.push_back(fillIn(translate("BatchRun", "%1：%2"),
                                   {shownPath(facts.entries[file.index], facts.folder),
                                    platform::readableText(line)}));
    return notes;
}

bool somethingFailed(const RunFacts& facts) {
    return !facts.result.failures.empty() || !facts.unreadableFolders.empty();
}

std::string unreadableLine(const RunFacts& facts) {
    return fillIn(translate("BatchRun", "%1 个子文件夹无法读取，其中的文件未处理。"),
                  {counted(facts.unreadableFolders.size())});
}

std::string outcomeLines(const RunFacts& facts) {
    const bool failed = somethingFailed(facts);
    std::string lines;
    if (facts.result.cancelled)
        lines = translate("BatchRun", kCancelText) + "\n" + countsLine(facts);
    else if (failed)
        // The command's own completion text says everything was done, which is not so here.
        lines = countsLine(facts) + "\n" + translate("BatchRun", "运行已结束，但有文件失败。");
    else
        lines = translate("BatchRun", facts.command.completionText) + "\n" + countsLine(facts);
    if (facts.command.deletes()) lines.append("\n").append(deletionLine(facts));
    if (!facts.unreadableFolders.empty()) lines.append("\n").append(unreadableLine(facts));
    if (failed)
        lines.append("\n").append(translate("BatchRun", "每个失败的文件及其原因都列在详情中。"));
    return lines;
}

}  // namespace

platform::Message batchSummary(const RunFacts& facts) {
    if (facts.entries.empty() && facts.unreadableFolders.empty())
        return translate("BatchRun", facts.command.completionText) + "\n" +
               nothingFoundLines(facts);
    if (facts.entries.empty())
        return {translate("BatchRun", facts.command.completionText) + "\n" +
                    nothingFoundLines(facts) + "\n" + unreadableLine(facts) + "\n" +
                    translate("BatchRun", "每个失败的文件及其原因见“显示详情”。"),
                failureDetails(facts), true};
    platform::Message message{outcomeLines(facts), failureDetails(facts), somethingFailed(facts)};
    message.notes = fileNotes(facts);
    return message;
}

std::string shownPath(const std::filesystem::path& entry, const std::filesystem::path& folder) {
    const auto relative = entry.lexically_relative(folder);
    return platform::readablePath(relative.empty() ? entry : relative);
}

}  // namespace tembrix::batch
