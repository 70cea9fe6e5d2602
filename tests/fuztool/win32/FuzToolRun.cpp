/*
 * Runs fuztool.exe through the platform's process runner and returns its exit status and output;
 * both limits are ignored here.
 */
#include "FuzToolRun.h"

#include "platform/ExecutablePath.h"
#include "platform/ProcessRunner.h"

namespace tembrix::fuztool::testing {

ToolResult runFuzTool(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      std::uint64_t, std::uint64_t) {
    // The build puts every executable into one folder.
    const auto tool = platform::executablePath().parent_path() / "fuztool.exe";
    const auto run = platform::runProcess(tool, args, folder);
    ToolResult result{run.exitStatus, {}};
    // Carriage returns are dropped so that expected texts with bare newlines match.
    for (const char c : run.output) {
        if (c != '\r') result.output.push_back(c);
    }
    return result;
}

}  // namespace tembrix::fuztool::testing
