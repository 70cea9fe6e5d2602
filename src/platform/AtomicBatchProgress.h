/*
 * Passes a batch's progress one way and a wish to cancel the other, without either side waiting
 * for more than a string copy. The numbers and the flag are separate atomics, so a reader may see
 * a new total beside an old count.
 */
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>

#include "platform/UserInterface.h"

namespace tembrix::platform {

// Progress written by the worker threads and read by the user-interface thread.
class AtomicBatchProgress : public BatchProgress {
  public:
    void setTotal(std::size_t total) override { total_ = total; }
    void setDone(std::size_t done) override { done_ = done; }
    void setCurrentFile(const std::string& name) override {
        std::lock_guard lock(textMutex_);
        currentFile_ = name;
    }
    void setTimeLeft(const std::string& text) override {
        std::lock_guard lock(textMutex_);
        timeLeft_ = text;
    }
    bool cancelRequested() const override { return cancelRequested_; }

    std::size_t total() const { return total_; }
    std::size_t done() const { return done_; }
    std::string currentFile() const {
        std::lock_guard lock(textMutex_);
        return currentFile_;
    }
    std::string timeLeft() const {
        std::lock_guard lock(textMutex_);
        return timeLeft_;
    }
    // Nothing sets the flag back to false, so an object once cancelled stays so.
    void requestCancel() { cancelRequested_ = true; }

  private:
    std::atomic<std::size_t> total_{0};
    std::atomic<std::size_t> done_{0};
    std::atomic<bool> cancelRequested_{false};
    // Mutable because the const getters lock it too; they return copies, which a later set cannot
    // change.
    mutable std::mutex textMutex_;
    std::string currentFile_;
    std::string timeLeft_;
};

}  // namespace tembrix::platform
