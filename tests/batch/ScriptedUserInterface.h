#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/UserInterface.h"

namespace tembrix::testing {

// Stands in for the dialogs: the prompt answers with a set folder (empty: cancel), messages
// are recorded, and the batch work runs inline; it can ask to cancel after some files or once
// a condition holds.
class ScriptedUserInterface : public platform::UserInterface, private platform::BatchProgress {
  public:
    explicit ScriptedUserInterface(std::filesystem::path answer = {})
        : answer_(std::move(answer)) {}

    std::filesystem::path chooseFolder(const std::string& title) override {
        titles.push_back(title);
        if (onPrompt) onPrompt();
        return answer_;
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void runWithProgress(const std::function<void(platform::BatchProgress&)>& work) override {
        ++progressRuns;
        work(*this);
    }

    std::function<void()> onPrompt;  // runs while the prompt is open
    std::vector<std::string> titles;
    std::vector<std::string> messages;
    int progressRuns = 0;
    std::size_t cancelAfter = static_cast<std::size_t>(-1);
    std::function<bool()> cancelWhen;  // asked from the worker threads
    std::size_t reportedTotal = 0;

  private:
    void setTotal(std::size_t total) override { reportedTotal = total; }
    void setDone(std::size_t done) override { done_ = done; }
    bool cancelRequested() const override {
        return done_ >= cancelAfter || (cancelWhen && cancelWhen());
    }

    std::filesystem::path answer_;
    std::atomic<std::size_t> done_{0};
};

}  // namespace tembrix::testing
