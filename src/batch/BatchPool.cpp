/*
 * Shares a batch of numbered files among several threads and gathers the outcomes in one result.
 * Each worker draws the next index from a shared counter, calls perFile, and files the outcome
 * through record under a lock, until the indices run out or a cancel is seen. perFile therefore
 * runs on several threads at once. When all workers have ended, the lists are sorted by index,
 * since files finish in no fixed order.
 */
#include "BatchPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "batch/RemainingTime.h"

namespace tembrix::batch {

namespace {

// The caller must hold the result's lock. Notes and replaced files are kept for failed and left
// inputs too, so they come before the early returns.
void record(PoolResult& result, std::size_t index, FileOutcome outcome) {
    if (!outcome.notes.empty()) result.notes.push_back({index, std::move(outcome.notes)});
    for (auto& file : outcome.replaced) result.replaced.push_back({index, std::move(file)});
    if (outcome.left) {
        result.left.push_back({index, std::move(outcome.error)});
        return;
    }
    if (outcome.failed()) {
        result.failures.push_back({index, std::move(outcome.error)});
        return;
    }
    if (outcome.packedWithoutLip) result.packedWithoutLip.push_back(index);
    if (outcome.loudness) result.loudness.push_back({index, *outcome.loudness});
    if (outcome.trimChange) result.trimmed.push_back({index, *outcome.trimChange});
    if (outcome.limiter) result.limited.push_back({index, *outcome.limiter});
}

}  // namespace

PoolResult runPool(std::size_t total, unsigned workers,
                   const std::function<FileOutcome(std::size_t)>& perFile,
                   platform::BatchProgress& progress) {
    PoolResult result;
    result.total = total;
    // Sized before the threads start, so workers only write to elements and never move the array.
    result.states.assign(total, FileState::NotStarted);
    progress.setTotal(total);
    progress.setTimeLeft(remainingTimeText(0, 0, total));
    const auto started = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    // Read only after the workers have ended; it does not stop the others, each of which asks
    // progress itself.
    std::atomic<bool> cancelled{false};
    std::mutex resultMutex;

    auto work = [&] {
        for (;;) {
            if (progress.cancelRequested()) {
                cancelled = true;
                return;
            }
            const std::size_t index = next.fetch_add(1);
            if (index >= total) return;
            FileOutcome outcome = perFile(index);
            // Each index goes to one worker only, so its state needs no lock.
            if (outcome.stopped) {
                result.states[index] = FileState::Stopped;
                cancelled = true;
                std::lock_guard lock(resultMutex);
                result.stopped.push_back(index);
                return;
            }
            result.states[index] = outcome.failed() ? FileState::Failed : FileState::Done;
            {
                std::lock_guard lock(resultMutex);
                record(result, index, std::move(outcome));
            }
            // fetch_add returns the count before this file, hence the 1; reading done again could
            // include another worker's file.
            const std::size_t doneNow = done.fetch_add(1) + 1;
            progress.setDone(doneNow);
            const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - started);
            progress.setTimeLeft(remainingTimeText(elapsed.count(), doneNow, total));
        }
    };
    // 3 files with 8 workers give 3 threads, 100 give 8, and 0 still give 1, which finds no index
    // and returns. workers must be at least 1, as clamp needs ordered bounds.
    const unsigned count = static_cast<unsigned>(std::clamp<std::size_t>(total, 1, workers));
    {
        // The calling thread is one of the workers. Leaving this block joins the others, so the
        // result can be read below without the lock.
        std::vector<std::jthread> threads;
        for (unsigned i = 1; i < count; ++i) threads.emplace_back(work);
        work();
    }
    result.done = done;
    // A cancel that comes after the last file has finished does not count: done then equals total.
    result.cancelled = cancelled && result.done < total;
    const auto byIndex = [](const auto& a, const auto& b) { return a.index < b.index; };
    std::sort(result.failures.begin(), result.failures.end(), byIndex);
    std::sort(result.left.begin(), result.left.end(), byIndex);
    std::sort(result.stopped.begin(), result.stopped.end());
    std::sort(result.notes.begin(), result.notes.end(), byIndex);
    // Stable because one file may have several entries here, whose order is kept; the other lists
    // hold at most one per index.
    std::stable_sort(result.replaced.begin(), result.replaced.end(), byIndex);
    std::sort(result.packedWithoutLip.begin(), result.packedWithoutLip.end());
    std::sort(result.loudness.begin(), result.loudness.end(), byIndex);
    std::sort(result.trimmed.begin(), result.trimmed.end(), byIndex);
    std::sort(result.limited.begin(), result.limited.end(), byIndex);
    return result;
}

}  // namespace tembrix::batch
