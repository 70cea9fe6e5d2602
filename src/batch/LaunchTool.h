#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "batch/ToolArguments.h"

namespace tembrix::batch {

// What became of one file: empty `error` on success, else the reason in one line.
struct FileOutcome {
    std::string error;
    bool stopped = false;  // the tool was ended early on request; the file counts as not done
    bool failed() const { return !error.empty(); }
};

// Starts the tool on one file with the program directory as working directory, waits for
// it, and turns a failed start or a non-zero exit into the tool's own error line. Once
// `stopRequested` says yes, the tool is ended and the outcome says it was stopped.
FileOutcome LaunchTool(const std::filesystem::path& tool, const ToolArguments& arguments,
                       const std::filesystem::path& programDirectory,
                       const std::function<bool()>& stopRequested = {});

// The line of a tool's output that says what went wrong: the first line that mentions an
// error, else the last non-empty line.
std::string errorLineOf(const std::string& output);

}  // namespace tembrix::batch
