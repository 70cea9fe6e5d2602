#pragma once

#include <filesystem>
#include <string>

#include "batch/ToolArguments.h"

namespace tembrix::batch {

// What became of one file: empty `error` on success, else the reason in one line.
struct FileOutcome {
    std::string error;
    bool failed() const { return !error.empty(); }
};

// Starts the tool on one file with the program directory as working directory, waits for
// it, and turns a failed start or a non-zero exit into the tool's own error line.
FileOutcome LaunchTool(const std::filesystem::path& tool, const ToolArguments& arguments,
                       const std::filesystem::path& programDirectory);

// The line of a tool's output that says what went wrong: the first line that mentions an
// error, else the last non-empty line.
std::string errorLineOf(const std::string& output);

}  // namespace tembrix::batch
