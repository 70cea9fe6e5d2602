#pragma once

#include <windows.h>

#include "platform/UserInterface.h"

namespace tembrix::platform {

// The folder prompt, message boxes and progress window of the main dialog, which owns them
// all, so the main dialog is disabled while any of them is open.
class Win32UserInterface : public UserInterface {
  public:
    explicit Win32UserInterface(HWND owner) : owner_(owner) {}

    std::filesystem::path chooseFolder(const std::string& title,
                                       const std::filesystem::path& startFolder) override;
    void showMessage(const Message& message) override;
    bool confirm(const std::string& text) override;
    void runWithProgress(const std::string& title,
                         const std::function<void(BatchProgress&)>& work) override;

  private:
    HWND owner_;
};

// The executable's file name without folder and extension, the caption of every box.
std::wstring applicationName();

}  // namespace tembrix::platform
