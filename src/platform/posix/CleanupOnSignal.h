#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>

namespace tembrix::platform {

// What this process undoes when a signal it can catch ends it (hang-up, interrupt, quit,
// termination): it kills the child processes held here, removes the files held here with their
// folders, and then lets the signal end it as it would have. The handler is installed once,
// for each of those signals still at its default when the first thing is held; signals the
// process ignores or handles itself are left alone.

// Holds `file` and its `folder` (none when empty); returns the slot to let go of, or -1 when
// no slot is free or a path is too long, and then nothing is held.
int holdFileForSignal(const std::filesystem::path& file, const std::filesystem::path& folder);
void releaseFileForSignal(int slot);

// Holds a child process while it runs. Let go before the child is reaped, so that the id the
// handler may kill is never another process's.
class ChildOnSignal {
  public:
    explicit ChildOnSignal(pid_t child);
    ~ChildOnSignal();
    ChildOnSignal(const ChildOnSignal&) = delete;
    ChildOnSignal& operator=(const ChildOnSignal&) = delete;

  private:
    std::atomic<pid_t>* slot_;
};

}  // namespace tembrix::platform
