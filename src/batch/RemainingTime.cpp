/*
 * Estimates the time left as the average per finished file times the files still to do, and words
 * it in seconds, minutes or hours.
 */
#include "batch/RemainingTime.h"

#include <cstdio>

#include "batch/TextLookup.h"

namespace tembrix::batch {
namespace {

std::string twoDigits(std::int64_t value) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%02lld", static_cast<long long>(value));
    return digits;
}

std::string durationText(std::int64_t seconds) {
    if (seconds < 60)
        return fillIn(translate("ProgressWindow", "约 %1 秒"), {std::to_string(seconds)});
    // 125 seconds read as 2 分 05 秒.
    if (seconds < 3600)
        return fillIn(translate("ProgressWindow", "约 %1 分 %2 秒"),
                      {std::to_string(seconds / 60), twoDigits(seconds % 60)});
    // Leftover seconds are dropped: 7384 give 2 小时 03 分.
    return fillIn(translate("ProgressWindow", "约 %1 小时 %2 分"),
                  {std::to_string(seconds / 3600), twoDigits(seconds / 60 % 60)});
}

}  // namespace

std::string remainingTimeText(std::int64_t elapsedMilliseconds, std::size_t done,
                              std::size_t total) {
    // Also keeps the division below from a zero count.
    if (done == 0) return translate("ProgressWindow", "正在估算");
    const double perFile = static_cast<double>(elapsedMilliseconds) / static_cast<double>(done);
    // `done` must not exceed `total`, as the unsigned difference would wrap. With 3 of 10 files
    // done in 10000 ms, about 23.3 seconds are left, shown as 24.
    const double left = perFile * static_cast<double>(total - done) / 1000.0;
    // Rounded up, so that the estimate reaches zero only when the run is over.
    return durationText(static_cast<std::int64_t>(left + 0.999));
}

}  // namespace tembrix::batch
