#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "batch/FileOutcome.h"
#include "batch/ToolArguments.h"
#include "batch/ToolProcesses.h"

namespace tembrix::batch {

// Runs the tool on one file in one of `processes`, in the folder the tool was written to (so
// that no folder of the user's is its current one), waits for it, and turns a failed start or
// a non-zero exit into a reason: the tool's own error line where it wrote one, else how it
// ended. The tool's notices go with the outcome either way.
// Once `stopRequested` says yes, the tool is ended and the outcome says it was stopped. What a
// tool that succeeded printed goes to `output`, where given.
FileOutcome LaunchTool(const std::filesystem::path& tool, const ToolArguments& arguments,
                       ToolProcesses& processes, const std::function<bool()>& stopRequested = {},
                       std::string* output = nullptr);

}  // namespace tembrix::batch
