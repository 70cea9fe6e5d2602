#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/UserInterface.h"

namespace tembrix::testing {

// Stands in for the dialogs: the prompt answers with a set folder (empty: cancel), questions
// with a set answer, messages are recorded, and the batch work runs inline; it can ask to
// cancel after some files or once a condition holds.
class ScriptedUserInterface : public platform::UserInterface, private platform::BatchProgress {
  public:
    explicit ScriptedUserInterface(std::filesystem::path answer = {})
        : answer_(std::move(answer)) {}

    std::filesystem::path chooseFolder(const std::string& title,
                                       const std::filesystem::path& startFolder) override {
        titles.push_back(title);
        startFolders.push_back(startFolder);
        if (onPrompt) onPrompt();
        return answer_;
    }
    void showMessage(const platform::Message& message) override {
        messages.push_back(message.text);
        details.push_back(message.details);
        warnings.push_back(message.warning);
        csvReports.push_back(message.csvReport);
        messageFolders.push_back(message.folder);
    }
    bool confirm(const std::string& text) override {
        questions.push_back(text);
        return confirmAnswer;
    }
    void runWithProgress(const std::string& title,
                         const std::function<void(platform::BatchProgress&)>& work) override {
        progressTitles.push_back(title);
        work(*this);
    }

    std::function<void()> onPrompt;      // runs while the prompt is open
    std::function<void()> onWorkBegins;  // runs as the work on the entries begins
    bool confirmAnswer = true;
    std::vector<std::string> titles;
    std::vector<std::filesystem::path> startFolders;
    std::vector<std::string> messages;
    std::vector<std::string> details;
    std::vector<bool> warnings;
    std::vector<std::string> csvReports;
    std::vector<std::filesystem::path> messageFolders;
    std::vector<std::string> questions;
    std::vector<std::string> progressTitles;
    std::vector<std::string> currentFiles;
    std::vector<std::string> timesLeft;
    std::size_t cancelAfter = static_cast<std::size_t>(-1);
    std::function<bool()> cancelWhen;  // asked from the worker threads
    std::size_t reportedTotal = 0;

  private:
    void setTotal(std::size_t total) override {
        reportedTotal = total;
        if (onWorkBegins) onWorkBegins();
    }
    void setDone(std::size_t done) override { done_ = done; }
    void setCurrentFile(const std::string& name) override {
        std::lock_guard lock(currentFilesMutex_);
        currentFiles.push_back(name);
    }
    void setTimeLeft(const std::string& text) override {
        std::lock_guard lock(currentFilesMutex_);
        timesLeft.push_back(text);
    }
    bool cancelRequested() const override {
        return done_ >= cancelAfter || (cancelWhen && cancelWhen());
    }

    std::filesystem::path answer_;
    std::atomic<std::size_t> done_{0};
    std::mutex currentFilesMutex_;
};

}  // namespace tembrix::testing
