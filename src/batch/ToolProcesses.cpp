/*
 * Lends tool processes to workers from a mutex-guarded stack of idle ones, making a new one when
 * the stack is empty.
 */
#include "ToolProcesses.h"

namespace tembrix::batch {

platform::ProcessResult ToolProcesses::run(const std::filesystem::path& tool,
                                           const std::vector<std::string>& arguments,
                                           const std::function<bool()>& stopRequested) {
    std::unique_ptr<platform::ProcessSession> session;
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            session = std::move(idle_.back());
            idle_.pop_back();
        }
    }
    // The tool's path matters only here; an idle session goes on with the tool it was made for.
    if (!session) session = std::make_unique<platform::ProcessSession>(tool, tool.parent_path());
    // Runs outside the lock, so that several workers' files are processed side by side.
    auto result = session->run(arguments, stopRequested);
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(session));
    return result;
}

void ToolProcesses::end() {
    std::lock_guard lock(mutex_);
    idle_.clear();
}

}  // namespace tembrix::batch
