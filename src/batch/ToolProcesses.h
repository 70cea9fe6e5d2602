#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ProcessRunner.h"

namespace tembrix::batch {

// The processes a run's tool works in, each taking one file's arguments after another
// (ArgumentLists.h), kept for the run: a worker takes an idle one for a file, or a new one,
// and gives it back after, so that no more live than work at once.
class ToolProcesses {
  public:
    // Runs `tool` on one file's arguments in the tool's folder, as runProcess does; called
    // from several workers at once.
    platform::ProcessResult run(const std::filesystem::path& tool,
                                const std::vector<std::string>& arguments,
                                const std::function<bool()>& stopRequested);
    // Ends the idle processes, once no worker runs any more.
    void end();

  private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<platform::ProcessSession>> idle_;
};

}  // namespace tembrix::batch
