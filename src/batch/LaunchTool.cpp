#include "LaunchTool.h"

#include <sstream>

#include "batch/TextLookup.h"
#include "platform/ProcessRunner.h"

namespace tembrix::batch {

std::string errorLineOf(const std::string& output) {
    std::istringstream lines(output);
    std::string line, lastNonEmpty;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find("Error") != std::string::npos || line.find("error") != std::string::npos)
            return line;
        if (!line.empty()) lastNonEmpty = line;
    }
    return lastNonEmpty;
}

FileOutcome LaunchTool(const std::filesystem::path& tool, const ToolArguments& arguments,
                       const std::filesystem::path& programDirectory,
                       const std::function<bool()>& stopRequested) {
    const auto result =
        platform::runProcess(tool, arguments.argumentList(), programDirectory, stopRequested);
    if (!result.started)
        return {fillIn(translate("BatchRun", "工具无法启动：%1"), {result.startError})};
    if (result.stopped) return {.error = {}, .stopped = true};
    if (result.exitStatus == 0) return {};
    const std::string line = errorLineOf(result.output);
    if (!line.empty()) return {line};
    if (result.exitStatus < 0) return {translate("BatchRun", "工具异常终止")};
    return {fillIn(translate("BatchRun", "工具退出状态 %1"), {std::to_string(result.exitStatus)})};
}

}  // namespace tembrix::batch
