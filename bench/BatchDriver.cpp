// Runs one batch command headless over a folder (with "--subfolders", over its whole tree)
// and prints its closing message, so that a batch run can be timed from the shell like any
// other command.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "batch/RunFolderBatch.h"
#include "batch/UserChoices.h"
#include "platform/MemorySettingsStore.h"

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
    void setTimeLeft(const std::string&) override {}
    bool cancelRequested() const override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
    const bool subfolders = argc == 4 && std::string_view(argv[3]) == "--subfolders";
    if (argc != 3 && !subfolders) {
        std::fprintf(stderr, "usage: batch_driver <button id> <folder> [--subfolders]\n");
        return 2;
    }
    HeadlessUserInterface ui;
    tembrix::platform::MemorySettingsStore settings;
    tembrix::batch::UserChoices(settings).setIncludeSubfolders(subfolders);
    auto environment = tembrix::batch::defaultBatchEnvironment();
    environment.settings = &settings;
    const auto button = static_cast<std::uint16_t>(std::atoi(argv[1]));
    tembrix::batch::RunFolderBatch(tembrix::batch::commandForButton(button), ui, environment,
                                   argv[2]);
    return 0;
}
