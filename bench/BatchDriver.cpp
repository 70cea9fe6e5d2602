// Runs one batch command headless over a folder and prints its closing message, so that a
// batch run can be timed from the shell like any other command.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "batch/RunFolderBatch.h"

namespace {

class HeadlessUserInterface : public tembrix::platform::UserInterface,
                              private tembrix::platform::BatchProgress {
  public:
    explicit HeadlessUserInterface(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path chooseFolder(const std::string&) override { return folder_; }
    void showMessage(const std::string& text) override { std::printf("%s\n", text.c_str()); }
    void runWithProgress(
        const std::function<void(tembrix::platform::BatchProgress&)>& work) override {
        work(*this);
    }

  private:
    void setTotal(std::size_t) override {}
    void setDone(std::size_t) override {}
    bool cancelRequested() const override { return false; }

    std::filesystem::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: batch_driver <button id 1000-1007> <folder>\n");
        return 2;
    }
    HeadlessUserInterface ui(argv[2]);
    const auto button = static_cast<std::uint16_t>(std::atoi(argv[1]));
    tembrix::batch::RunFolderBatch(tembrix::batch::commandForButton(button), ui);
    return 0;
}
