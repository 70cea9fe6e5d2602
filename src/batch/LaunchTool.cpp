/*
 * Starts a tool in one of the given processes and sorts the result in order: a failed start, a
 * requested stop, then a run that ended by itself. Just the last has its output read for notices
 * and an error line.
 */
#include "LaunchTool.h"

#include "batch/TextLookup.h"
#include "batch/ToolReport.h"
#include "batch/ToolReportText.h"
#include "platform/ProcessRunner.h"

namespace tembrix::batch {
namespace {

// A negative exit status is worded as an abnormal end; any other is shown as a number.
std::string reasonFor(const platform::ProcessResult& result, const ToolReport& report) {
    if (!report.error.empty()) return report.error;
    if (result.exitStatus < 0) return translate("BatchRun", "工具异常终止");
    return fillIn(translate("BatchRun", "工具退出状态 %1"), {std::to_string(result.exitStatus)});
}

}  // namespace

FileOutcome LaunchTool(const std::filesystem::path& tool, const ToolArguments& arguments,
                       ToolProcesses& processes, const std::function<bool()>& stopRequested,
                       std::string* output) {
    const auto result = processes.run(tool, arguments.argumentList(), stopRequested);
    if (!result.started)
        return {
            fillIn(translate("BatchRun", "工具无法启动：%1"), {toolReportText(result.startError)})};
    if (result.stopped) return {.error = {}, .stopped = true};
    ToolReport report = readToolReport(result.output);
    // Moves just the notices out, so the report's error line is still there for reasonFor.
    FileOutcome outcome{.error = {}, .stopped = false, .notes = std::move(report.notes)};
    if (result.exitStatus != 0) outcome.error = reasonFor(result, report);
    if (result.exitStatus == 0 && output) *output = result.output;
    return outcome;
}

}  // namespace tembrix::batch
