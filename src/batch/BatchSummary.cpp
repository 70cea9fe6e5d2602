#include "BatchSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "batch/CheckFindings.h"
#include "batch/TextLookup.h"
#include "platform/ReadablePath.h"

namespace tembrix::batch {
namespace {

std::string counted(std::size_t count) {
    return std::to_string(count);
}

// How the messages name the files a command searched for: ".fuz", "audio", or the check's kinds.
std::string filesSearched(const FolderBatchCommand& command) {
    if (command.checks()) return translate("BatchRun", "fuz、xwm、wav 或 lip");
    return command.convertsAudio() ? translate("BatchRun", "音频") : command.extension();
}

std::string formattedDb(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", value);
    return text;
}

// How far below the target a line stayed, held back by the peak limit; 0 where it reached it.
double shortfall(const LoudnessChange& change, int target) {
    return std::max(0.0, target - (change.measured + change.gain));
}

// The tolerance within which a line counts as at the target.
constexpr double kReachedWithin = 0.5;

// For even loudness: how many lines reached the target, the smallest and largest gain, and how
// many the peak limit held back and by how much at most.
std::string loudnessLines(const RunFacts& facts) {
    const auto& lines = facts.result.loudness;
    if (!facts.loudnessTarget || lines.empty()) return {};
    std::size_t reached = 0;
    double mostShort = 0;
    for (const auto& line : lines) {
        const double shortBy = shortfall(line.change, *facts.loudnessTarget);
        reached += shortBy <= kReachedWithin ? 1 : 0;
        mostShort = std::max(mostShort, shortBy);
    }
    const auto [least, most] =
        std::ranges::minmax(lines, {}, [](const LoudnessLine& line) { return line.change.gain; });
    std::string text = "\n";
    text.append(fillIn(translate("BatchRun",
                                 "响度均衡（目标 %1 LUFS）：%2 条语音达到目标（相差"
                                 "不超过 0.5 LU），增益从 %3 dB 到 %4 dB。"),
                       {std::to_string(*facts.loudnessTarget), counted(reached),
                        formattedDb(least.change.gain), formattedDb(most.change.gain)}));
    if (reached < lines.size())
        text.append("\n").append(
            fillIn(translate("BatchRun",
                             "%1 条语音受 -1 dBFS 峰值上限所限，没有达到目标，最多差 "
                             "%2 LU；详情列出每条语音的响度和增益。"),
                   {counted(lines.size() - reached), formattedDb(mostShort).substr(1)}));
    return text;
}

// One line of the details per line brought to the loudness.
std::string loudnessDetail(const RunFacts& facts, const LoudnessChange& change) {
    std::string text = fillIn(translate("BatchRun", "响度 %1 LUFS，增益 %2 dB"),
                              {formattedDb(change.measured), formattedDb(change.gain)});
    const double shortBy = shortfall(change, *facts.loudnessTarget);
    if (shortBy > kReachedWithin)
        text += fillIn(translate("BatchRun", "，受峰值上限所限，比目标低 %1 LU"),
                       {formattedDb(shortBy).substr(1)});
    return text;
}

// For .fuz lines: how many went without a .lip; for even loudness, what became of the lines.
std::string audioLines(const RunFacts& facts) {
    std::string lines;
    const PoolResult& result = facts.result;
    if (!result.packedWithoutLip.empty())
        lines.append("\n").append(
            fillIn(translate("BatchRun", "%1 条语音没有 .lip，以空的 LIP 块打包。"),
                   {counted(result.packedWithoutLip.size())}));
    return lines.append(loudnessLines(facts));
}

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
    const std::string succeeded =
        counted(result.done - result.failures.size() - result.left.size());
    const std::string failed = counted(result.failures.size());
    if (result.cancelled)
        return fillIn(
            translate("BatchRun", "找到 %1 个 %2 文件：成功 %3 个，失败 %4 个，未开始 %5 个。"),
            {found, filesSearched(facts.command), succeeded, failed,
             counted(result.total - result.done)});
    return fillIn(translate("BatchRun", "找到 %1 个 %2 文件：成功 %3 个，失败 %4 个。"),
                  {found, filesSearched(facts.command), succeeded, failed});
}

std::string deletionLine(const RunFacts& facts) {
    const PoolResult& result = facts.result;
    const std::string deleted = counted(result.done - result.failures.size() - result.left.size());
    if (facts.toTrash)
        return fillIn(translate("BatchRun", "%1 个文件已移到回收站，可以从回收站还原。"),
                      {deleted});
    return fillIn(translate("BatchRun", "%1 个文件已永久删除。"), {deleted});
}

// How many earlier files of each extension the new outputs replaced, and where they went.
std::string replacedLines(const RunFacts& facts) {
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

// Whether a delete kept every entry it found, so that nothing was deleted.
bool everythingLeft(const PoolResult& result) {
    return !result.left.empty() && result.left.size() == result.total && !result.cancelled;
}

std::string allLeftLine(const RunFacts& facts) {
    return fillIn(
        translate("BatchRun",
                  "没有可以删除的文件：找到的 %1 个 %2 文件都是只读文件或文件夹，都已保留，"
                  "每个及其原因都列在详情中。"),
        {counted(facts.result.total), filesSearched(facts.command)});
}

std::string leftLine(const RunFacts& facts) {
    return fillIn(
        translate("BatchRun", "%1 个保留（只读文件或文件夹），每个及其原因都列在详情中。"),
        {counted(facts.result.left.size())});
}

// Calls `line` with every line of the details, in order: each unreadable folder, each failed
// file, each entry a delete kept, each line packed without a .lip, with its reason, each line's
// loudness, each earlier file replaced, then each tool notice about a file.
template <typename Line>
void forEachDetailLine(const RunFacts& facts, Line line) {
    const auto add = [&](const std::string& shown, const std::string& reason) {
        line(fillIn(translate("BatchRun", "%1：%2"), {shown, reason}));
    };
    for (const auto& unreadable : facts.unreadableFolders)
        line(unreadableFolderLine(facts, unreadable));
    for (const auto& failure : facts.result.failures)
        add(shownPath(facts.entries.path(failure.index), facts.folder),
            platform::readableText(failure.error));
    for (const auto& kept : facts.result.left)
        add(shownPath(facts.entries.path(kept.index), facts.folder), kept.error);
    for (const auto index : facts.result.packedWithoutLip)
        add(shownPath(facts.entries.path(index), facts.folder),
            translate("BatchRun", "没有 .lip，以空的 LIP 块打包"));
    if (facts.loudnessTarget)
        for (const auto& loudness : facts.result.loudness)
            add(shownPath(facts.entries.path(loudness.index), facts.folder),
                loudnessDetail(facts, loudness.change));
    for (const auto& replaced : facts.result.replaced)
        add(shownPath(replaced.file, facts.folder),
            facts.toTrash ? translate("BatchRun", "原有的文件已移到回收站")
                          : translate("BatchRun", "原有的文件已被永久替换"));
    for (const auto& file : facts.result.notes)
        for (const auto& notice : file.lines)
            add(shownPath(facts.entries.path(file.index), facts.folder),
                platform::readableText(notice));
}

// Measured first, so that the text of a long list is made once at its size rather than grown,
// which would hold it twice for a moment.
std::string details(const RunFacts& facts) {
    std::size_t size = 0;
    forEachDetailLine(facts, [&](const std::string& text) { size += text.size() + 1; });
    std::string details;
    details.reserve(size);
    forEachDetailLine(facts, [&](const std::string& text) {
        if (!details.empty()) details += '\n';
        details += text;
    });
    return details;
}

bool somethingFailed(const RunFacts& facts) {
    return !facts.result.failures.empty() || !facts.unreadableFolders.empty();
}

std::string outcomeLines(const RunFacts& facts) {
    const bool failed = somethingFailed(facts);
    const bool allLeft = everythingLeft(facts.result);
    std::string lines;
    if (facts.result.cancelled)
        lines = translate("BatchRun", kCancelText) + "\n" + countsLine(facts);
    else if (allLeft)
        // Nothing was deleted, which the completion text would not say.
        lines = allLeftLine(facts);
    else if (failed)
        // The command's own completion text says everything was done, which is not so here.
        lines = countsLine(facts) + "\n" + translate("BatchRun", "运行已结束，但有文件失败。");
    else
        lines = translate("BatchRun", facts.command.completionText) + "\n" + countsLine(facts);
    if (facts.command.deletes() && !allLeft) lines.append("\n").append(deletionLine(facts));
    if (!facts.result.left.empty() && !allLeft) lines.append("\n").append(leftLine(facts));
    if (!facts.unreadableFolders.empty()) lines.append("\n").append(unreadableFoldersLine(facts));
    lines.append(replacedLines(facts));
    lines.append(audioLines(facts));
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
    const auto byte = [&](std::size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    if (byte(0) < 0x20 || byte(0) == 0x7F) return {1, byte(0)};
    if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return {2, byte(1)};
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

platform::Message batchSummary(const RunFacts& facts) {
    // Without matches nothing was done, which the completion text would not say.
    if (facts.entries.empty() && facts.unreadableFolders.empty())
        return nothingFoundLines(facts) + "\n" + countsLine(facts);
    if (facts.entries.empty())
        return {nothingFoundLines(facts) + "\n" + countsLine(facts) + "\n" +
                    unreadableFoldersLine(facts) + "\n" +
                    translate("BatchRun", "每个失败的文件及其原因都列在详情中。"),
                details(facts), true};
    if (facts.command.checks()) return checkSummary(facts);
    return {outcomeLines(facts), details(facts), somethingFailed(facts)};
}

std::string unreadableFoldersLine(const RunFacts& facts) {
    return fillIn(translate("BatchRun", "%1 个子文件夹无法读取，其中的文件未处理。"),
                  {counted(facts.unreadableFolders.size())});
}

std::string unreadableFolderLine(const RunFacts& facts, const platform::UnreadableFolder& folder) {
    return fillIn(
        translate("BatchRun", "%1：%2"),
        {shownPath(folder.folder, facts.folder),
         fillIn(translate("BatchRun", "无法读取此文件夹：%1"), {folder.error.message()})});
}

std::string shownPath(const std::filesystem::path& entry, const std::filesystem::path& folder) {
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
            escaped += text[at++];
            continue;
        }
        escaped += writtenOut(control);
        at += control.length;
    }
    return escaped;
}

}  // namespace tembrix::batch
