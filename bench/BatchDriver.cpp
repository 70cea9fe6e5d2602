// Runs one batch command headless over a folder and prints its closing message, so that a
// batch run can be timed from the shell like any other command.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "batch/RunFolderBatch.h"

namespace {

// Answers every question with yes and prints the messages.
class HeadlessUserInterface : public tembrix::platform::UserInterface,
                              private tembrix::platform::BatchProgress {
  public:
    std::filesystem::path chooseFolder(const std::string&, const std::filesystem::path&) override {
        return {};
    }
    void showMessage(const tembrix::platform::Message& message) override {
        std::printf("%s\n%s\n", message.text.c_str(), message.details.c_str());
    }
    bool confirm(const std::string&) override { return true; }
    void runWithProgress(
        const std::string&,
        const std::function<void(tembrix::platform::BatchProgress&)>& work) override {
        work(*this);
    }

  private:
    void setTotal(std::size_t) override {}
    void setDone(std::size_t) override {}
    void setCurrentFile(const std::string&) override {}
    bool cancelRequested() const override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: batch_driver <button id 1000-1007> <folder>\n");
        return 2;
    }
    HeadlessUserInterface ui;
    const auto button = static_cast<std::uint16_t>(std::atoi(argv[1]));
    tembrix::batch::RunFolderBatch(tembrix::batch::commandForButton(button), ui,
                                   tembrix::batch::defaultBatchEnvironment(), argv[2]);
    return 0;
}
