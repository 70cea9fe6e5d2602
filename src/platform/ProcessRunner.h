#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tembrix::platform {

struct ProcessResult {
    bool started = false;
    int exitStatus = -1;     // the exit status; -1 when the process did not exit normally
    std::string output;      // what it wrote to standard output and error, cut at a limit
    std::string startError;  // why it could not be started
};

// Runs `program` with `arguments` as separate arguments, without any shell, in
// `workingDirectory`, with no input and its output captured; waits for it to end.
ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory);

}  // namespace tembrix::platform
