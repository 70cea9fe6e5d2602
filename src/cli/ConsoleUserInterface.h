#pragma once

#include <string>
#include <vector>

#include "platform/UserInterface.h"

namespace tembrix::cli {

// The batch run's user side on a console. The folder comes from the command line, so the
// prompt is never shown. A deletion is confirmed by --yes or by a [y/N] answer at a terminal;
// without either it is refused. Progress goes to standard error as one self-updating line when
// that is a terminal, else nowhere. Messages are kept for the program to print. Ctrl-C and a
// termination request cancel the run.
class ConsoleUserInterface : public platform::UserInterface {
  public:
    explicit ConsoleUserInterface(bool answerYes) : answerYes_(answerYes) {}

    std::filesystem::path chooseFolder(const std::string& title,
                                       const std::filesystem::path& startFolder) override;
    void showMessage(const platform::Message& message) override;
    bool confirm(const std::string& text) override;
    void runWithProgress(const std::string& title,
                         const std::function<void(platform::BatchProgress&)>& work) override;

    const std::vector<platform::Message>& messages() const { return messages_; }
    // A deletion was refused because nobody could be asked.
    bool refused() const { return refused_; }

  private:
    bool answerYes_;
    bool refused_ = false;
    std::vector<platform::Message> messages_;
};

}  // namespace tembrix::cli
