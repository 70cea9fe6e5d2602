/*
 * Checks the Qt prompts, message boxes and progress window by opening them for real. Their calls
 * block until the window closes, so each test first queues a check with whenModalOpens, then makes
 * the call; the check inspects the window and closes or cancels it from inside the modal event
 * loop.
 */
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/qt/QtUserInterface.h"

using tembrix::platform::BatchProgress;
using tembrix::platform::QtUserInterface;

namespace {

// Runs `check` on the modal window once the call under test has opened it.
template <typename Window, typename Check>
void whenModalOpens(Check check) {
    // `check` is captured by copy because this function returns before the timer fires. What
    // `check` itself refers to stays alive, since the test is then still inside the blocking call.
    QTimer::singleShot(100, [check] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        QVERIFY(window);
        check(*window);
    });
}

}  // namespace

class QtUserInterfaceTest : public QObject {
    Q_OBJECT

  private slots:
    void cancelledFolderPromptGivesEmptyPath() {
        QString title;
        whenModalOpens<QFileDialog>([&](QFileDialog& prompt) {
            title = prompt.windowTitle();
            prompt.reject();
        });
        QVERIFY(ui_.chooseFolder("选择源文件目录").empty());
        QCOMPARE(title, QStringLiteral("选择源文件目录"));
    }

    void messageBoxIsOkOnlyWithoutIconCaptionedWithTheApplicationName() {
        QCoreApplication::setApplicationName(QStringLiteral("TembrixCopy"));
        bool checked = false;
        whenModalOpens<QMessageBox>([&](QMessageBox& box) {
            QCOMPARE(box.parentWidget(), &owner_);
            QCOMPARE(box.windowTitle(), QStringLiteral("TembrixCopy"));
            QCOMPARE(box.text(), QStringLiteral("删除完成！"));
            QCOMPARE(box.icon(), QMessageBox::NoIcon);
            QCOMPARE(box.standardButtons(), QMessageBox::Ok);
            checked = true;
            box.accept();
        });
        ui_.showMessage("删除完成！");
        QVERIFY(checked);
    }

    void progressCancelReachesTheWorkerAndWaitsForIt() {
        whenModalOpens<QProgressDialog>([this](QProgressDialog& dialog) {
            QCOMPARE(dialog.parentWidget(), &owner_);
            dialog.findChild<QPushButton*>()->click();
        });
        bool sawCancel = false;
        bool returnedLast = false;
        ui_.runWithProgress([&](BatchProgress& progress) {
            progress.setTotal(10);
            progress.setDone(3);
            // The deadline keeps a lost cancel from hanging the test; sawCancel then stays false
            // and fails it.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!progress.cancelRequested() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            sawCancel = progress.cancelRequested();
            // Goes on working for a while after the cancel, so a runWithProgress that did not wait
            // would return with returnedLast still false.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            returnedLast = true;
        });
        QVERIFY(sawCancel);
        QVERIFY(returnedLast);
        QVERIFY(!QApplication::activeModalWidget());
    }

  private:
    // Must stay above ui_, which is constructed with a reference to it.
    QWidget owner_;
    QtUserInterface ui_{owner_};
};

QTEST_MAIN(QtUserInterfaceTest)
#include "QtUserInterfaceTest.moc"
