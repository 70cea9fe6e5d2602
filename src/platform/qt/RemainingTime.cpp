/*
 * Estimates the time left from the average time per finished file, then words it in two units at
 * most.
 */
#include "platform/qt/RemainingTime.h"

#include <QCoreApplication>

namespace tembrix::platform {
namespace {

// Seconds are dropped from one hour on: 125 gives 2 and 05, 3725 gives 1 and 02.
QString durationText(std::int64_t seconds) {
    if (seconds < 60) return QCoreApplication::translate("ProgressWindow", "约 %1 秒").arg(seconds);
    if (seconds < 3600)
        return QCoreApplication::translate("ProgressWindow", "约 %1 分 %2 秒")
            .arg(seconds / 60)
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QCoreApplication::translate("ProgressWindow", "约 %1 小时 %2 分")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString remainingTimeText(std::int64_t elapsedMilliseconds, std::size_t done, std::size_t total) {
    if (done == 0) return QCoreApplication::translate("ProgressWindow", "正在估算");
    const double perFile = static_cast<double>(elapsedMilliseconds) / static_cast<double>(done);
    // 10000 ms for 4 of 10 files is 2500 ms each, so 15 s. done must not exceed total, or the
    // unsigned difference wraps.
    const double left = perFile * static_cast<double>(total - done) / 1000.0;
    // Rounded up, so that the estimate reaches zero only when the run is over.
    return durationText(static_cast<std::int64_t>(left + 0.999));
}

}  // namespace tembrix::platform
