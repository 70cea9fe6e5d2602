#include "platform/ProcessRunner.h"

namespace tembrix::platform {

ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory,
                         const std::function<bool()>& stopRequested) {
    return runProcess(program, arguments, workingDirectory,
                      ProcessOptions{.stopRequested = stopRequested});
}

}  // namespace tembrix::platform
