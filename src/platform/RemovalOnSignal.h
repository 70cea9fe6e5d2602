#pragma once

#include <filesystem>

namespace tembrix::platform {

// While it lives, a file (and the folder holding it, if given) is removed should the process
// be ended by a signal it can catch: hang-up, interrupt, quit or termination. The signal then
// ends the process as it would have. Signals the process ignores or handles itself are left
// alone, and so is what a run leaves behind when it ends normally.
class RemovalOnSignal {
  public:
    RemovalOnSignal() = default;
    RemovalOnSignal(const std::filesystem::path& file, const std::filesystem::path& folder);
    RemovalOnSignal(RemovalOnSignal&& other) noexcept;
    RemovalOnSignal& operator=(RemovalOnSignal&&) = delete;
    RemovalOnSignal(const RemovalOnSignal&) = delete;
    RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;
    ~RemovalOnSignal();

  private:
    int slot_ = -1;
};

}  // namespace tembrix::platform
