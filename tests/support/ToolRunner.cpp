#include "ToolRunner.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/ExecutablePath.h"
#include "platform/ProcessRunner.h"

namespace tembrix::testing {

std::filesystem::path builtExecutable(const std::string& name) {
    // The build puts every executable into one folder.
    return platform::executablePath().parent_path() / (name + TEMBRIX_EXECUTABLE_SUFFIX);
}

ToolResult runTool(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const ToolStart& start) {
    const platform::ProcessOptions options{
        .separateErrorOutput = true,
        .outputLimit = std::numeric_limits<std::size_t>::max(),
        .environment = start.environment,
        .addressSpaceLimit = start.addressSpaceLimit,
        .started = start.whileRunning,
    };
    auto run = platform::runProcess(program, arguments, start.workingDirectory, options);
    if (!run.started) ADD_FAILURE() << "cannot start " << program << ": " << run.startError;
    return {run.started, run.exitStatus, consoleText(std::move(run.output)),
            consoleText(std::move(run.errorOutput)), std::move(run.startError)};
}

}  // namespace tembrix::testing
