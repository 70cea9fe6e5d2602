/*
 * Builds the closing message of a check and adds the findings that come from a file's size or name
 * rather than from its audio. Reports and states are lists parallel to the entries, so one index
 * in the search order reaches all three. The name findings are written into the reports, so they
 * must be added after the files are checked and before the summary, which counts the problems,
 * lists every started file in the details and attaches the CSV report. Problems make the message a
 * warning; notes are only shown.
 */
#include "CheckFindings.h"

#include <algorithm>
#include <map>
#include <set>

#include "batch/CheckReportCsv.h"
#include "batch/TextLookup.h"
#include "batch/ToolReportText.h"
#include "checkreport/ProblemCode.h"
#include "platform/CaseFolding.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

namespace problem = checkreport::problem;

// Pairs a code with the explanation in its source language. The table is built at compile time, so
// the text is translated only when it is looked up, under the same context its entry is marked
// with.
struct Finding {
    const char* code;
    const char* text;
};

// A code added to the reports needs an entry here to be explained; without one the user sees the
// bare code. Each code should appear once, as the lookup stops at the first match.
constexpr Finding kFindings[] = {
    {problem::kUnreadable,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "文件无法读取。请确认它存在、是普通文件，并且你有读取权限。")},
    {problem::kFuzBadHeader,
     TEMBRIX_TRANSLATE_NOOP(
         "BatchRun", "不是有效的 FUZ 文件（标识或版本不对）。请用它的 xwm 和 lip 重新打包。")},
    {problem::kFuzLipPastEnd,
     TEMBRIX_TRANSLATE_NOOP(
         "BatchRun",
         "FUZ 头中的 LIP 长度超出了文件末尾，文件被截断或已损坏。请用它的 xwm 和 lip 重新打包。")},
    {problem::kXwmCutShort,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "xWMA 音频被截断：头部声明的字节数多于实际存在的字节数。"
                            "请从源文件重新转换，再重新打包。")},
    {problem::kXwmBadHeader,
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "xWMA 头部已损坏或无法读取。请从源文件重新转换。")},
    {problem::kXwmDpdsMismatch,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "xWMA 的 dpds 表与数据不符，游戏会截断或拉长这段音频。"
                            "请从源文件重新转换。")},
    {problem::kXwmPartialPacket,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "xWMA 数据不是整数个数据包，最后一个包被截断了。请从源文件重新转换。")},
    {problem::kXwmRateNotAccepted,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "xWMA 的采样率和比特率组合不在该格式接受的范围内，游戏可能无法播放。"
                            "请从 WAV 以支持的比特率重新转换。")},
    {problem::kXwmDecodeFailed,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "xWMA 音频无法解码（数据损坏、没有音频或编码不受支持）。"
                            "请从源文件重新转换。")},
    {problem::kWavBadHeader,
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "WAV 头部已损坏或无法读取。请重新导出这个 WAV。")},
    {problem::kWavNotPcm16,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "WAV 不是 16 位 PCM，游戏的口型工具遇到这种文件会卡死。"
                            "请重新导出为 16 位 PCM。")},
    {problem::kWavSizeMismatch,
     TEMBRIX_TRANSLATE_NOOP(
         "BatchRun", "WAV 头部声明的大小与文件不符，文件被截断或已损坏。请重新导出这个 WAV。")},
    {problem::kWavHoldsXwma,
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "这个 .wav 文件里是 xWMA 音频。请把它改名为 .xwm。")},
    {problem::kXwmHoldsPcm,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "这个 .xwm 文件里是 WAV（PCM）音频，游戏无法播放。"
                            "请把它改名为 .wav，再转换成 xwm。")},
    {problem::kFuzHoldsXwma,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "这个 .fuz 文件里是单独的 xWMA 音频，不是 FUZ 容器，解包会失败。"
                            "请把它改名为 .xwm，再和它的 lip 一起打包。")},
    {problem::kFuzHoldsWav,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "这个 .fuz 文件里是 WAV 音频，不是 FUZ 容器，解包会失败。"
                            "请把它改名为 .wav，再转换成 fuz。")},
    {problem::kFuzMisnamed,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "这个文件里是 FUZ 容器，扩展名却不是 .fuz，转换命令无法读取它。"
                            "请把它改名为 .fuz。")},
    {problem::kWavPartialFrame,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "WAV 数据的末尾不是完整的采样帧，文件被截断或已损坏，无法转换。"
                            "请重新导出这个 WAV。")},
    {problem::kAudioRateUnsupported,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "音频的采样率不在 4000 到 384000 Hz 之间，无法转换。"
                            "请以常用的采样率（如 44100 Hz）重新导出。")},
    {problem::kAudioChannelsUnsupported,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "音频的声道数超过 64，无法转换。请重新导出为单声道或立体声。")},
    {problem::kAudioNoSamples,
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "音频里没有任何采样，无法转换。请重新导出这个文件。")},
    {problem::kAudioUnreadable,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "音频无法读取或解码（格式不受支持，或头部、数据已损坏），无法转换。"
                            "请重新导出这个文件。")},
    {problem::kXwmWithoutLip,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "旁边没有同名的 .lip 文件，无法打包成 fuz。请为它生成口型文件。")},
    {problem::kLipWithoutAudio,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "旁边没有同名的音频（.xwm、.wav、.fuz 或其他音频文件）。"
                            "请补上音频，或删除这个多余的 .lip。")},
    {problem::kLipCaseClash,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "旁边还有一个只有大小写不同的同名 .lip 文件，打包时不知该用哪个。"
                            "请删除或改名其中一个。")},
    {problem::kLipEmpty,
     TEMBRIX_TRANSLATE_NOOP("BatchRun",
                            "LIP 数据为空：这句台词没有口型动画。如果需要口型，请重新生成 lip。")},
};

// The entry's path without its extension, and the extension, both case-folded.
std::pair<std::string, std::string> stemAndExtension(const std::filesystem::path& entry) {
    // The folder stays part of the stem, so only files in the same folder can match each other.
    // Splitting at the last dot turns "voice/Line.01.XWM" into "voice/line.01" and ".xwm"; a path
    // without a dot is all stem, with an empty extension.
    const std::string path = platform::foldedCase(platform::utf8FromPath(entry));
    const auto dot = path.rfind('.');
    return {path.substr(0, dot), dot == std::string::npos ? std::string() : path.substr(dot)};
}

// The separator goes through translation too, since languages differ in how they list things. An
// empty list gives an empty string, so callers test for that case first.
std::string joinedCodes(const std::vector<std::string>& codes) {
    std::string list;
    for (const auto& code : codes) {
        if (!list.empty()) list.append(translate("BatchRun", "、"));
        list.append(code);
    }
    return list;
}

std::string fileLine(const RunFacts& facts, std::size_t index,
                     const std::map<std::size_t, std::string>& failures) {
    const std::string shown = shownPath(facts.entries.path(index), facts.folder);
    // A failure's reason takes the place of the report, whose findings are not looked at for such
    // a file.
    if (const auto failure = failures.find(index); failure != failures.end())
        return fillIn(translate("BatchRun", "%1：%2"), {shown, toolReportText(failure->second)});
    const auto& report = facts.reports[index];
    std::string line = fillIn(translate("BatchRun", "%1：%2"),
                              {shown, report.problems.empty() ? translate("BatchRun", "没有问题")
                                                              : joinedCodes(report.problems)});
    // Notes follow whether or not there are problems, so a file with only a note reads as having
    // no problem, with the note in brackets after it.
    if (!report.notes.empty())
        line += fillIn(translate("BatchRun", "（提示：%1）"), {joinedCodes(report.notes)});
    return line;
}

std::string details(const RunFacts& facts) {
    std::map<std::size_t, std::string> failures;
    // The failures are a short list that names its files by index; keyed by that index, they can
    // be looked up while walking all entries.
    for (const auto& failure : facts.result.failures) failures[failure.index] = failure.error;
    std::string lines;
    for (const auto& unreadable : facts.unreadableFolders)
        lines.append(lines.empty() ? "" : "\n").append(unreadableFolderLine(facts, unreadable));
    // Keeps the search order, so failed, stopped and checked files stand among each other rather
    // than in groups. Files that never started get no line, as there is nothing to say of them.
    for (std::size_t index = 0; index < facts.entries.size(); ++index) {
        const auto state = facts.result.states[index];
        if (state == FileState::NotStarted) continue;
        if (!lines.empty()) lines += "\n";
        // A stopped file is not among the failures and its check did not finish, so it gets a
        // fixed reason instead of the line built from its report.
        lines += state == FileState::Stopped
                     ? fillIn(translate("BatchRun", "%1：%2"),
                              {shownPath(facts.entries.path(index), facts.folder),
                               translate("BatchRun", "取消时正在处理，中途停止，未完成")})
                     : fileLine(facts, index, failures);
    }
    return lines;
}

// One line per problem, in the order of the table: the code, how many files show it, and what
// to do.
std::string problemLines(const RunFacts& facts, std::size_t& withProblems) {
    std::map<std::string, std::size_t> counts;
    withProblems = 0;
    for (std::size_t index = 0; index < facts.entries.size(); ++index) {
        // Only a finished check has a report worth counting; failed and stopped files are given
        // their own numbers in the summary.
        if (facts.result.states[index] != FileState::Done) continue;
        const auto& problems = facts.reports[index].problems;
        withProblems += problems.empty() ? 0 : 1;
        // This counts files as long as a report names each code once.
        for (const auto& code : problems) ++counts[code];
    }
    std::string lines;
    // The map is sorted by its key, so the lines come in the alphabetical order of the codes and
    // stay the same from run to run.
    for (const auto& [code, count] : counts) {
        lines.append("\n").append(fillIn(translate("BatchRun", "%1（%2 个文件）：%3"),
                                         {code, std::to_string(count), findingText(code)}));
    }
    return lines;
}

}  // namespace

// Uses the same folded extension as the matching by name, so "A.LIP" is taken for a LIP file in
// both places.
bool isLipFile(const std::filesystem::path& entry) {
    return stemAndExtension(entry).second == ".lip";
}

checkreport::FileReport lipFileReport(const std::filesystem::path& entry) {
    checkreport::FileReport report;
    std::error_code error;
    // The form with an error code reports failure without throwing. A missing or unreadable file
    // then becomes a problem in its report, with the kind and the size left unset, rather than a
    // failure of the run.
    const auto size = std::filesystem::file_size(entry, error);
    if (error) {
        report.problems.emplace_back(problem::kUnreadable);
        return report;
    }
    report.kind = "lip";
    report.lipBytes = static_cast<std::int64_t>(size);
    // An empty LIP is a note and not a problem: it does not raise the number of files with
    // problems and cannot turn the message into a warning.
    if (size == 0) report.notes.emplace_back(problem::kLipEmpty);
    return report;
}

std::string findingText(std::string_view code) {
    for (const auto& finding : kFindings) {
        // Compares the characters and not the pointers, because `code` is a string view; codes
        // read from a tool's report match the table as well as the constants do.
        if (code == finding.code) return translate("BatchRun", finding.text);
    }
    return std::string(code);
}

// Takes two passes, because an .xwm can come before its .lip in the search order. It appends to
// the reports without looking for earlier results, so it may run only once per run.
void addNameProblems(RunFacts& facts) {
    std::map<std::string, std::size_t> lips;  // how many .lip files each name has
    std::set<std::string> audio;
    // Takes in every entry whatever its state: a .lip whose check failed or was stopped still lies
    // beside its audio, and leaving it out would report it as missing. Whatever is not a .lip
    // counts as audio.
    for (std::size_t index = 0; index < facts.entries.size(); ++index) {
        const auto [stem, extension] = stemAndExtension(facts.entries.path(index));
        if (extension == ".lip")
            ++lips[stem];
        else
            audio.insert(stem);
    }
    for (std::size_t index = 0; index < facts.entries.size(); ++index) {
        // Only finished files receive name problems, though all of them were counted as neighbours
        // above.
        if (facts.result.states[index] != FileState::Done) continue;
        const auto [stem, extension] = stemAndExtension(facts.entries.path(index));
        auto& problems = facts.reports[index].problems;
        if (extension == ".xwm" && !lips.contains(stem))
            problems.emplace_back(problem::kXwmWithoutLip);
        if (extension == ".lip" && !audio.contains(stem))
            problems.emplace_back(problem::kLipWithoutAudio);
        // The entry itself was counted in the first pass, so the lookup finds its name and adds
        // nothing. With a.xwm, a.lip and A.LIP the count for "a" is 2: both .lip files get the
        // clash, while the .xwm has its match and gets no problem.
        if (extension == ".lip" && lips[stem] > 1) problems.emplace_back(problem::kLipCaseClash);
    }
}

platform::Message checkSummary(const RunFacts& facts) {
    const std::string done = translate("BatchRun", facts.command.completionText);
    std::size_t withProblems = 0;
    // Must come before the text and the warning are made, since it also sets `withProblems`, which
    // both use.
    const std::string problems = problemLines(facts, withProblems);
    const PoolResult& result = facts.result;
    // Failed files are included in `done`. With 10 found, 7 done, 2 failed and 1 stopped, 5 were
    // checked and 10 - 7 - 1 = 2 never started.
    const std::size_t checked = result.done - result.failures.size();
    std::string text = result.cancelled ? translate("BatchRun", kCancelText) : done;
    text.append("\n").append(fillIn(
        translate("BatchRun",
                  "找到 %1 个文件：检查了 %2 个，其中 %3 个有问题；%4 个无法检查，%5 个中途停止，"
                  "%6 个未开始。"),
        {std::to_string(result.total), std::to_string(checked), std::to_string(withProblems),
         std::to_string(result.failures.size()), std::to_string(result.stopped.size()),
         std::to_string(result.total - result.done - result.stopped.size())}));
    text += problems;
    if (!facts.unreadableFolders.empty()) text.append("\n").append(unreadableFoldersLine(facts));
    text.append("\n").append(translate("BatchRun", "每个文件及其问题都列在详情中。"));
    // A cancel alone does not warn, nor do notes; it takes a problem, a failed file or a folder
    // that could not be read.
    const bool warns =
        withProblems > 0 || !result.failures.empty() || !facts.unreadableFolders.empty();
    platform::Message message{text, details(facts), warns};
    // Made from the same facts as the details, so the name problems are in both; it also leaves
    // out files that never started.
    message.csvReport = checkReportCsv(facts);
    return message;
}

}  // namespace tembrix::batch
