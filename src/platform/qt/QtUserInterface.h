#pragma once

#include "platform/UserInterface.h"

class QWidget;

namespace tembrix::platform {

// The folder prompt, message boxes and progress window of the main dialog, which owns them
// all, so the main dialog is blocked while any of them is open.
class QtUserInterface : public UserInterface {
  public:
    explicit QtUserInterface(QWidget& owner) : owner_(owner) {}

    std::filesystem::path chooseFolder(const std::string& title,
                                       const std::filesystem::path& startFolder) override;
    void showMessage(const Message& message) override;
    bool confirm(const std::string& text) override;
    void runWithProgress(const std::string& title,
                         const std::function<void(BatchProgress&)>& work) override;

  private:
    QWidget& owner_;
};

}  // namespace tembrix::platform
