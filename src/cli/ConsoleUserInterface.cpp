#include "cli/ConsoleUserInterface.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "batch/TextLookup.h"
#include "cli/ProgressLine.h"
#include "platform/AtomicBatchProgress.h"
#include "platform/Console.h"

namespace tembrix::cli {
namespace {

// Progress that an interrupt cancels.
class ConsoleProgress : public platform::AtomicBatchProgress {
  public:
    bool cancelRequested() const override { return platform::interruptRequested(); }
};

void writeError(const std::string& text) {
    platform::writeText(platform::ConsoleStream::Error, text);
    std::fflush(stderr);
}

// Redraws the line in place: back to its start, the new text, blanks over what is left of the
// longer line before.
class TerminalLine {
  public:
    void show(const std::string& text) {
        std::string line(1, '\r');
        line.append(text);
        if (text.size() < shown_)
            line.append(shown_ - text.size(), ' ').append(1, '\r').append(text);
        shown_ = text.size();
        writeError(line);
    }
    void clear() {
        if (shown_ == 0) return;
        std::string blank(shown_ + 2, ' ');
        blank.front() = '\r';
        blank.back() = '\r';
        writeError(blank);
    }

  private:
    std::size_t shown_ = 0;
};

// The batch's estimate as the progress windows word it: "剩余时间：约 5 秒".
std::string timeLeftText(const std::string& estimate) {
    if (estimate.empty()) return {};
    return batch::fillIn(batch::translate("ProgressWindow", "剩余时间：%1"), {estimate});
}

}  // namespace

std::filesystem::path ConsoleUserInterface::chooseFolder(const std::string&,
                                                         const std::filesystem::path&) {
    return {};
}

void ConsoleUserInterface::showMessage(const platform::Message& message) {
    messages_.push_back(message);
}

bool ConsoleUserInterface::confirm(const std::string& text) {
    if (answerYes_) return true;
    if (!platform::isTerminal(platform::ConsoleStream::Input)) {
        refused_ = true;
        writeError("tembrix-cli: nobody to ask at a terminal; deleting needs --yes\n");
        return false;
    }
    writeError(text + " [y/N] ");
    const std::string answer = platform::readConsoleLine();
    if (platform::interruptRequested()) writeError("\n");
    return !platform::interruptRequested() &&
           (answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes");
}

void ConsoleUserInterface::runWithProgress(
    const std::string&, const std::function<void(platform::BatchProgress&)>& work) {
    ConsoleProgress progress;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        work(progress);
        finished = true;
    });
    const bool drawn = platform::isTerminal(platform::ConsoleStream::Error);
    TerminalLine line;
    while (!finished) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (drawn)
            line.show(progressLine(progress.done(), progress.total(), progress.currentFile(),
                                   timeLeftText(progress.timeLeft())));
    }
    worker.join();
    line.clear();
}

}  // namespace tembrix::cli
