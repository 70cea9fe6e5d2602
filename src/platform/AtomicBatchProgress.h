#pragma once

#include <atomic>
#include <cstddef>

#include "platform/UserInterface.h"

namespace tembrix::platform {

// Progress written by the worker thread and read by the user-interface thread.
class AtomicBatchProgress : public BatchProgress {
  public:
    void setTotal(std::size_t total) override { total_ = total; }
    void setDone(std::size_t done) override { done_ = done; }
    bool cancelRequested() const override { return cancelRequested_; }

    std::size_t total() const { return total_; }
    std::size_t done() const { return done_; }
    void requestCancel() { cancelRequested_ = true; }

  private:
    std::atomic<std::size_t> total_{0};
    std::atomic<std::size_t> done_{0};
    std::atomic<bool> cancelRequested_{false};
};

}  // namespace tembrix::platform
