#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tembrix::platform {

struct ProcessResult {
    bool started = false;
    bool stopped = false;    // ended early because a stop was requested
    int exitStatus = -1;     // the exit status; -1 when the process did not exit normally
    std::string output;      // what it wrote to standard output and error, cut at a limit
    std::string startError;  // why it could not be started
};

// Runs `program` with `arguments` as separate arguments, without any shell, in
// `workingDirectory`, with no input and its output captured; waits for it to end. While it
// runs, `stopRequested` (if given) is asked every few tens of milliseconds; once it says yes
// the process is asked to terminate, and killed if it has not ended after a short grace.
ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory,
                         const std::function<bool()>& stopRequested = {});

}  // namespace tembrix::platform
