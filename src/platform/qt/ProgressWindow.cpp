#include "platform/qt/ProgressWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>
#include <thread>

#include "platform/AtomicBatchProgress.h"

namespace tembrix::platform {
namespace {

constexpr int kPollMilliseconds = 50;

int clampedCount(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX));
}

// Makes the cancel button one that neither Enter nor Space can press: it takes no focus and is
// never the default, so keys typed for another window cannot end the run. The dialog's own
// button is kept, since a replacement would bring a second Escape shortcut that blocks both.
void keepKeysOffCancel(QProgressDialog& dialog) {
    auto* button = dialog.findChild<QPushButton*>();
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
}

void setUpDialog(QProgressDialog& dialog, const QString& title) {
    auto* bar = new QProgressBar(&dialog);
    bar->setFormat(QStringLiteral("%v / %m"));
    dialog.setBar(bar);
    dialog.setWindowTitle(QCoreApplication::translate("ProgressWindow", "%1 - %2")
                              .arg(title, QCoreApplication::applicationName()));
    dialog.setLabelText(QCoreApplication::translate("ProgressWindow", "正在处理…"));
    dialog.setCancelButtonText(QCoreApplication::translate("ProgressWindow", "取消"));
    keepKeysOffCancel(dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    // A fixed width: a long path is shortened in the middle instead of widening the window
    // until Cancel is off the screen.
    dialog.setFixedWidth(dialog.fontMetrics().averageCharWidth() * 60);
}

QString progressText(const QProgressDialog& dialog, const AtomicBatchProgress& progress) {
    const int room = dialog.width() - dialog.fontMetrics().averageCharWidth() * 16;
    const QString file = dialog.fontMetrics().elidedText(QString::fromUtf8(progress.currentFile()),
                                                         Qt::ElideMiddle, room);
    const QString left = QString::fromUtf8(progress.timeLeft());
    return QCoreApplication::translate("ProgressWindow", "正在处理：%1\n剩余时间：%2")
        .arg(file, left);
}

void showProgress(QProgressDialog& dialog, const AtomicBatchProgress& progress) {
    dialog.setMaximum(clampedCount(progress.total()));
    dialog.setValue(clampedCount(progress.done()));
    if (!progress.cancelRequested()) dialog.setLabelText(progressText(dialog, progress));
    // Cancelling hides the dialog, but the owner stays blocked until the worker has stopped.
    if (!dialog.isVisible()) dialog.show();
}

}  // namespace

void runWithProgressWindow(QWidget& owner, const QString& title,
                           const std::function<void(BatchProgress&)>& work) {
    AtomicBatchProgress progress;
    std::atomic<bool> finished{false};
    std::exception_ptr failure;

    QProgressDialog dialog(&owner);
    setUpDialog(dialog, title);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&] {
        progress.requestCancel();
        dialog.setLabelText(QCoreApplication::translate("ProgressWindow", "正在取消…"));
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
