/*
 * Turns the facts of a finished run into its closing message: a text, a block of details and a
 * flag that is true when something failed. The entry point first asks whether there were entries
 * at all; without them it says what was searched, otherwise it builds the outcome text from the
 * run's counts and what the kind of work adds. The details come from one walk over the facts, done
 * twice, once to measure and once to write. Paths in the details go through one escaping step, so
 * that a control character in a name cannot split a line. Nothing here changes the facts.
 */
#include "BatchSummary.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "batch/TextLookup.h"
#include "batch/ToolReportText.h"
#include "platform/ReadablePath.h"

namespace tembrix::batch {
namespace {

std::string counted(std::size_t count) {
    return std::to_string(count);
}

std::string filesSearched(const FolderBatchCommand& command) {
    return command.work.filesSearched(command.extension());
}

// The result has no break at its end, so callers add one before the next line. The hint about
// sub-folders appears only when the run left them out and matches were counted in them; with
// sub-folders included there is nothing further to suggest.
std::string nothingFoundLines(const RunFacts& facts) {
    const std::string folder = platform::readablePath(facts.folder);
    if (facts.includeSubfolders)
        return fillIn(translate("BatchRun", "文件夹“%1”及其子文件夹中都没有 %2 文件。"),
                      {folder, filesSearched(facts.command)});
    std::string lines = fillIn(translate("BatchRun", "文件夹“%1”中没有 %2 文件。"),
                               {folder, filesSearched(facts.command)});
    // Appended piece by piece here and below: GCC 12 warns falsely about `"\n" + text` at -O3.
    if (facts.inSubfolders > 0)
        lines.append("\n").append(
            fillIn(translate("BatchRun",
                             "它的子文件夹中有 %1 个 %2 文件，勾选“包括子文件夹”即可包括它们。"),
                   {counted(facts.inSubfolders), filesSearched(facts.command)}));
    return lines;
}

std::string countsLine(const RunFacts& facts) {
    const PoolResult& result = facts.result;
    const std::string found = counted(result.total);
    // `done` includes the failed files and the entries a delete kept, so both come off to leave
    // the successes. With 10 found, 7 done, 2 failed, 1 kept and 1 stopped, 7 - 2 - 1 = 4
    // succeeded and 10 - 7 - 1 = 2 never started. The numbers are unsigned, so this holds only
    // while failures and kept entries are also counted in `done`, and `done` plus `stopped` stays
    // within `total`.
    const std::string succeeded =
        counted(result.done - result.failures.size() - result.left.size());
    const std::string failed = counted(result.failures.size());
    if (result.cancelled)
        return fillIn(
            translate("BatchRun",
                      "找到 %1 个 %2 文件：成功 %3 个，失败 %4 个，中途停止 %5 个，"
                      "未开始 %6 个。"),
            {found, filesSearched(facts.command), succeeded, failed, counted(result.stopped.size()),
             counted(result.total - result.done - result.stopped.size())});
    return fillIn(translate("BatchRun", "找到 %1 个 %2 文件：成功 %3 个，失败 %4 个。"),
                  {found, filesSearched(facts.command), succeeded, failed});
}

// How many earlier files of each extension the new outputs replaced, and where they went.
std::string replacedLines(const RunFacts& facts) {
    // A vector rather than a map, so that the extensions are named in the order they first turn
    // up. The few different extensions keep the linear search cheap.
    std::vector<std::pair<std::string, std::size_t>> byExtension;
    for (const auto& replaced : facts.result.replaced) {
        const std::string extension = platform::readablePath(replaced.file.extension());
        const auto known =
            std::ranges::find(byExtension, extension, &std::pair<std::string, std::size_t>::first);
        if (known == byExtension.end())
            byExtension.emplace_back(extension, 1);
        else
            ++known->second;
    }
    // Every line begins with its break, so the caller can append the result as it is; with nothing
    // replaced it stays empty and leaves no blank line.
    std::string lines;
    for (const auto& [extension, count] : byExtension)
        lines.append("\n").append(fillIn(
            facts.toTrash
                ? translate("BatchRun",
                            "%1 个原有的 %2 文件已被新文件替换，已移到回收站，可以从回收站还原。")
                : translate("BatchRun", "%1 个原有的 %2 文件已被新文件永久替换。"),
            {counted(count), extension}));
    return lines;
}

// Calls `line` with every line of the details, in order: each unreadable folder, each failed
// file, with its reason, what the kind of work adds, each earlier file replaced, then each
// tool notice about a file.
template <typename Line>
void forEachDetailLine(const RunFacts& facts, const SummaryPart& part, Line line) {
    // Gives the lines about single files one shape, the shown path and then the reason. Folder
    // lines already arrive complete and bypass it.
    const auto add = [&](const std::string& shown, const std::string& reason) {
        line(fillIn(translate("BatchRun", "%1：%2"), {shown, reason}));
    };
    for (const auto& unreadable : facts.unreadableFolders)
        line(unreadableFolderLine(facts, unreadable));
    for (const auto& failure : facts.result.failures)
        add(shownPath(facts.entries.path(failure.index), facts.folder),
            platform::readableText(toolReportText(failure.error)));
    for (const auto& detail : part.details)
        add(shownPath(facts.entries.path(detail.index), facts.folder), detail.text);
    for (const std::size_t index : facts.result.stopped)
        add(shownPath(facts.entries.path(index), facts.folder),
            translate("BatchRun", "取消时正在处理，中途停止，未完成"));
    for (const auto& replaced : facts.result.replaced)
        add(shownPath(replaced.file, facts.folder),
            facts.toTrash ? translate("BatchRun", "原有的文件已移到回收站")
                          : translate("BatchRun", "原有的文件已被永久替换"));
    for (const auto& file : facts.result.notes)
        for (const auto& notice : file.lines)
            add(shownPath(facts.entries.path(file.index), facts.folder),
                platform::readableText(toolReportText(notice)));
}

// Measured first, so that the text of a long list is made once at its size rather than grown,
// which would hold it twice for a moment.
std::string details(const RunFacts& facts, const SummaryPart& part) {
    std::size_t size = 0;
    // Counts one break per line, which is one more than the text needs: lines of 3 and 4 bytes
    // measure 9 and take 8. Both passes must see the same facts, or the reserved size no longer
    // fits.
    forEachDetailLine(facts, part, [&](const std::string& text) { size += text.size() + 1; });
    std::string details;
    details.reserve(size);
    forEachDetailLine(facts, part, [&](const std::string& text) {
        if (!details.empty()) details += '\n';
        details += text;
    });
    return details;
}

// Entries a delete kept and files a cancel stopped do not count as failures here, so on their own
// they neither make the message a warning nor add the line that points to the reasons.
bool somethingFailed(const RunFacts& facts) {
    return !facts.result.failures.empty() || !facts.unreadableFolders.empty();
}

// The first case that fits decides the opening: a cancel comes before the work's own opening, and
// that before a failure. A cancelled run with failures thus opens with the cancel text and still
// ends with the pointer to the details.
std::string outcomeLines(const RunFacts& facts, const SummaryPart& part) {
    const bool failed = somethingFailed(facts);
    std::string lines;
    if (facts.result.cancelled)
        lines = translate("BatchRun", kCancelText) + "\n" + countsLine(facts);
    else if (!part.opening.empty())
        lines = part.opening;
    else if (failed)
        // The command's own completion text says everything was done, which is not so here.
        lines = countsLine(facts) + "\n" + translate("BatchRun", "运行已结束，但有文件失败。");
    else
        lines = translate("BatchRun", facts.command.completionText) + "\n" + countsLine(facts);
    // Added without a break because these lines bring their own, as do the replaced lines below;
    // the other sentences need one put before them.
    lines.append(part.lines);
    if (!facts.unreadableFolders.empty()) lines.append("\n").append(unreadableFoldersLine(facts));
    lines.append(replacedLines(facts));
    if (!facts.result.notes.empty())
        lines.append("\n").append(
            fillIn(translate("BatchRun", "工具对 %1 个文件有提示，都列在详情中。"),
                   {counted(facts.result.notes.size())}));
    if (failed)
        lines.append("\n").append(translate("BatchRun", "每个失败的文件及其原因都列在详情中。"));
    return lines;
}

// A control character in UTF-8 text: how many bytes it takes (0 for none) and its code.
struct Control {
    std::size_t length;
    unsigned code;
};

// C0, DEL, C1 and the line and paragraph separators, all of which break or hide a line.
Control controlAt(std::string_view text, std::size_t at) {
    // Reads as 0 past the end, so a sequence cut off at the end of the text matches neither of the
    // longer forms. The first byte must exist, since a 0 there would be taken for a control
    // character; the caller's loop keeps `at` below the size.
    const auto byte = [&](std::size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    if (byte(0) < 0x20 || byte(0) == 0x7F) return {1, byte(0)};
    // UTF-8 writes U+0080 to U+009F as 0xC2 followed by the code itself, so the second byte is
    // already the code: C2 85 is U+0085.
    if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return {2, byte(1)};
    // The third byte carries the low bits above 0x80: E2 80 A8 gives 0x2000 + 0xA8 - 0x80 =
    // 0x2028.
    if (byte(0) == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9))
        return {3, 0x2000u + byte(2) - 0x80u};
    return {0, 0};
}

std::string writtenOut(Control control) {
    if (control.code == '\n') return "\\n";
    if (control.code == '\r') return "\\r";
    if (control.code == '\t') return "\\t";
    char text[8];
    if (control.length == 1)
        std::snprintf(text, sizeof text, "\\x%02X", control.code);
    else
        std::snprintf(text, sizeof text, "\\u%04X", control.code);
    return text;
}

}  // namespace

// Each result is a whole message by itself. What the kind of work adds to the text is used only
// when entries were found, as the branches for an empty search build theirs from the search facts
// alone.
platform::Message batchSummary(const RunFacts& facts, const SummaryPart& part) {
    // Without matches nothing was done, which the completion text would not say.
    if (facts.entries.empty() && facts.unreadableFolders.empty())
        return nothingFoundLines(facts) + "\n" + countsLine(facts);
    // No entry matched, but some folders could not be read, so matches may have gone unseen. That
    // is why this is a warning with the folders named in the details.
    if (facts.entries.empty())
        return {nothingFoundLines(facts) + "\n" + countsLine(facts) + "\n" +
                    unreadableFoldersLine(facts) + "\n" +
                    translate("BatchRun", "每个失败的文件及其原因都列在详情中。"),
                details(facts, part), true};
    return {outcomeLines(facts, part), details(facts, part), somethingFailed(facts)};
}

std::string unreadableFoldersLine(const RunFacts& facts) {
    return fillIn(translate("BatchRun", "%1 个子文件夹无法读取，其中的文件未处理。"),
                  {counted(facts.unreadableFolders.size())});
}

std::string unreadableFolderLine(const RunFacts& facts, const platform::UnreadableFolder& folder) {
    return fillIn(translate("BatchRun", "%1：%2"),
                  {shownPath(folder.folder, facts.folder),
                   fillIn(translate("BatchRun", "无法读取此文件夹：%1"),
                          {toolReportText(folder.error.message())})});
}

std::string shownPath(const std::filesystem::path& entry, const std::filesystem::path& folder) {
    // Works on the paths' text without looking at the disk, so it also serves a file that has
    // since been moved or replaced. It is empty when no relative path can be formed, as between
    // two drives, and the full path is shown instead.
    const auto relative = entry.lexically_relative(folder);
    std::string shown = platform::readablePath(relative.empty() ? entry : relative);
    std::string escaped = withControlsEscaped(shown);
    // Quoted, so that a name that only looks escaped reads differently.
    return escaped == shown ? shown : '"' + escaped + '"';
}

std::string withControlsEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Control control = controlAt(text, at);
        if (control.length == 0) {
            // A backslash is copied as it is, so a name that really contains \n as two characters
            // comes out unchanged. Longer characters are copied byte by byte; in valid UTF-8 their
            // later bytes lie in 0x80 to 0xBF and so never look like the start of a control
            // character.
            escaped += text[at++];
            continue;
        }
        escaped += writtenOut(control);
        at += control.length;
    }
    return escaped;
}

}  // namespace tembrix::batch
