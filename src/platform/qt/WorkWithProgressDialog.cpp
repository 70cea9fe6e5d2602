#include "platform/qt/WorkWithProgressDialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>
#include <thread>

#include "platform/qt/AtomicBatchProgress.h"

namespace tembrix::platform {
namespace {

constexpr int kPollMilliseconds = 50;

int clampedCount(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX));
}

void setUpDialog(QProgressDialog& dialog) {
    auto* bar = new QProgressBar(&dialog);
    bar->setFormat(QStringLiteral("%v / %m"));
    dialog.setBar(bar);
    dialog.setWindowTitle(QCoreApplication::applicationName());
    dialog.setLabelText(QCoreApplication::translate("platform", "正在处理…"));
    dialog.setCancelButtonText(QCoreApplication::translate("platform", "取消"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
}

void showProgress(QProgressDialog& dialog, const AtomicBatchProgress& progress) {
    dialog.setMaximum(clampedCount(progress.total()));
    dialog.setValue(clampedCount(progress.done()));
    // Cancelling hides the dialog, but the owner stays blocked until the worker has stopped.
    if (!dialog.isVisible()) dialog.show();
}

}  // namespace

void runWithProgressDialog(QWidget& owner, const std::function<void(BatchProgress&)>& work) {
    AtomicBatchProgress progress;
    std::atomic<bool> finished{false};
    std::exception_ptr failure;

    QProgressDialog dialog(&owner);
    setUpDialog(dialog);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&] {
        progress.requestCancel();
        dialog.setLabelText(QCoreApplication::translate("platform", "正在取消…"));
    });

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (finished) {
            loop.quit();
            return;
        }
        showProgress(dialog, progress);
    });

    std::thread worker([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
    });
    dialog.show();
    poll.start(kPollMilliseconds);
    loop.exec();
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace tembrix::platform
