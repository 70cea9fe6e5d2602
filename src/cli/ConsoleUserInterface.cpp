#include "cli/ConsoleUserInterface.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "batch/TextLookup.h"
#include "cli/ProgressLine.h"
#include "platform/AtomicBatchProgress.h"
#include "platform/Console.h"

namespace tembrix::cli {
namespace {

// Progress that an interrupt cancels and that tells the drawing thread when the work on the
// files begins, when a file starts or ends, and when the work is over.
class ConsoleProgress : public platform::AtomicBatchProgress {
  public:
    bool cancelRequested() const override { return platform::interruptRequested(); }
    void setTotal(std::size_t total) override {
        AtomicBatchProgress::setTotal(total);
        changed();
    }
    void setDone(std::size_t done) override {
        AtomicBatchProgress::setDone(done);
        changed();
    }
    void setCurrentFile(const std::string& name) override {
        AtomicBatchProgress::setCurrentFile(name);
        changed();
    }
    void end() {
        {
            std::lock_guard lock(mutex_);
            ended_ = true;
        }
        wake_.notify_one();
    }
    // Waits for a change or the end; false at the end.
    bool awaitChange() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return changed_ || ended_; });
        changed_ = false;
        return !ended_;
    }
    // Waits out the pause between two redraws, unless the work ends first; false at the end.
    bool pause(std::chrono::milliseconds pause) {
        std::unique_lock lock(mutex_);
        return !wake_.wait_for(lock, pause, [&] { return ended_; });
    }

  private:
    void changed() {
        {
            std::lock_guard lock(mutex_);
            changed_ = true;
        }
        wake_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool changed_ = false;
    bool ended_ = false;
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
        writeError("tembrix-cli: " +
                   batch::translate("ConsoleRun", "没有终端可以询问；要继续，请加上 --yes") + "\n");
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
    // With nothing to draw, nothing waits beside the work: the run ends when its work does.
    if (!platform::isTerminal(platform::ConsoleStream::Error)) {
        work(progress);
        return;
    }
    std::thread worker([&] {
        work(progress);
        progress.end();
    });
    // Redrawn when a file starts or ends, at most ten times a second.
    TerminalLine line;
    while (progress.awaitChange()) {
        line.show(progressLine(progress.done(), progress.total(), progress.currentFile(),
                               timeLeftText(progress.timeLeft())));
        if (!progress.pause(std::chrono::milliseconds(100))) break;
    }
    worker.join();
    line.clear();
}

}  // namespace tembrix::cli
