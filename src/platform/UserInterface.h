#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace tembrix::platform {

// What a running batch reports and asks while it works; called from the worker threads.
class BatchProgress {
  public:
    virtual ~BatchProgress() = default;
    virtual void setTotal(std::size_t total) = 0;
    virtual void setDone(std::size_t done) = 0;
    // The file a worker has just started on, as the user should read its name.
    virtual void setCurrentFile(const std::string& name) = 0;
    // The batch's own estimate of the time the run still needs, ready to show.
    virtual void setTimeLeft(const std::string& text) = 0;
    virtual bool cancelRequested() const = 0;
};

// A message box's content: its text, an optional longer part the user can open, select and
// copy, and whether it warns that something went wrong.
struct Message {
    Message(std::string shown) : text(std::move(shown)) {}
    Message(const char* shown) : text(shown) {}
    Message(std::string shown, std::string more, bool warns)
        : text(std::move(shown)), details(std::move(more)), warning(warns) {}

    std::string text;
    std::string details;
    bool warning = false;
    // A report the message offers to save as a CSV file, such as the check's; without one, the
    // details are offered as a text list.
    std::string csvReport{};
    // Where a prompt to save the list or the report opens: the run's folder; none, the home
    // folder.
    std::filesystem::path folder{};
};

// The few things a batch run needs from the user's side, owned by the main dialog.
// Texts are UTF-8.
class UserInterface {
  public:
    virtual ~UserInterface() = default;
    // Modal folder prompt with the given title, opened in `startFolder`; an empty path when
    // the user cancels.
    virtual std::filesystem::path chooseFolder(const std::string& title,
                                               const std::filesystem::path& startFolder) = 0;
    // Modal message box: OK only, the application name as caption; a warning icon for a
    // warning, else none.
    virtual void showMessage(const Message& message) = 0;
    // Modal question with Yes and No, where No is the default; true when the user says yes.
    virtual bool confirm(const std::string& text) = 0;
    // Runs `work` on a worker thread while a modal progress window titled `title` with a
    // cancel button is shown; returns once `work` has returned.
    virtual void runWithProgress(const std::string& title,
                                 const std::function<void(BatchProgress&)>& work) = 0;
};

}  // namespace tembrix::platform
