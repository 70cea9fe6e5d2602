#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace tembrix::platform {

// What a running batch reports and asks while it works; called from the worker thread.
class BatchProgress {
  public:
    virtual ~BatchProgress() = default;
    virtual void setTotal(std::size_t total) = 0;
    virtual void setDone(std::size_t done) = 0;
    virtual bool cancelRequested() const = 0;
};

// The few things a batch run needs from the user's side, owned by the main dialog.
// Texts are UTF-8.
class UserInterface {
  public:
    virtual ~UserInterface() = default;
    // Modal folder prompt with the given title; an empty path when the user cancels.
    virtual std::filesystem::path chooseFolder(const std::string& title) = 0;
    // Modal message box: OK only, no icon, the application name as caption.
    virtual void showMessage(const std::string& text) = 0;
    // Runs `work` on a worker thread while a modal progress dialog with a cancel button is
    // shown; returns once `work` has returned.
    virtual void runWithProgress(const std::function<void(BatchProgress&)>& work) = 0;
};

}  // namespace tembrix::platform
