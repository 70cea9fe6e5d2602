#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ArgumentLists.h"
#include "platform/ListOutput.h"
#include "platform/ProcessRunner.h"

namespace tembrix::platform {

// One list through a session's process, the same on every system: `Process` is the system's
// own, with start(program, folder) giving the reason it cannot start, send(bytes), its
// `marker`, and collect(list, status, stopRequested, stopped), false where the process has
// ended or was stopped and so takes no further list.
template <class Process>
ProcessResult runInSession(std::unique_ptr<Process>& process, const std::filesystem::path& program,
                           const std::filesystem::path& workingDirectory,
                           const std::vector<std::string>& arguments,
                           const std::function<bool()>& stopRequested) {
    ProcessResult result;
    const std::string request = framedArgumentList(arguments);
    // A process that ended between lists is replaced; one that cannot take the list either
    // reports below how it ended.
    if (process && !process->send(request)) process.reset();
    if (!process) {
        process = std::make_unique<Process>();
        result.startError = process->start(program, workingDirectory);
        if (!result.startError.empty()) {
            process.reset();
            return result;
        }
        process->send(request);
    }
    result.started = true;
    ListOutput list(endOfListStart(process->marker));
    int status = -1;
    const bool goesOn = process->collect(list, status, stopRequested, result.stopped);
    result.output = list.text();
    result.exitStatus = status;
    if (!goesOn) process.reset();
    return result;
}

}  // namespace tembrix::platform
