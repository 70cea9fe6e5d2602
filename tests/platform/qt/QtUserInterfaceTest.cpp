/*
 * Drives real Qt dialogs without a user. A dialog call blocks in its own event loop, so a test
 * first schedules a timer and then makes the call; the timer fires inside that loop, inspects the
 * active modal window and closes it, which lets the call return. What the timer saw is kept in
 * locals and compared afterwards. The progress tests add a worker: the function given to
 * runWithProgress polls for a cancel request while the timer sends keys or clicks to the window.
 */
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/qt/QtUserInterface.h"

using tembrix::platform::BatchProgress;
using tembrix::platform::QtUserInterface;

namespace {

// Runs `check` on the modal window once the call under test has opened it.
template <typename Window, typename Check>
void whenModalOpens(Check check) {
    // The check is copied into the timer's lambda because this function returns before the timer
    // fires. Locals that the check captures by reference must outlive the blocking call, so they
    // belong to the test function.
    QTimer::singleShot(100, [check] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        // A failed QVERIFY returns from this lambda alone, not from the test that scheduled it.
        QVERIFY(window);
        check(*window);
    });
}

}  // namespace

class QtUserInterfaceTest : public QObject {
    Q_OBJECT

  private slots:
    // The prompt opens in the folder it is given, or in the home folder, never in the
    // working directory.
    void cancelledFolderPromptGivesEmptyPath_data() {
        // Qt Test runs a _data function before the test of the same name, which then runs once per
        // row; QFETCH finds the columns by these names.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("opensIn");
        QTest::newRow("first time") << QString() << QDir::homePath();
        QTest::newRow("last folder") << QDir::tempPath() << QDir::tempPath();
    }

    void cancelledFolderPromptGivesEmptyPath() {
        QFETCH(QString, start);
        QFETCH(QString, opensIn);
        QString title, directory;
        whenModalOpens<QFileDialog>([&](QFileDialog& prompt) {
            title = prompt.windowTitle();
            directory = prompt.directory().absolutePath();
            prompt.reject();
        });
        QVERIFY(ui_.chooseFolder("选择源文件目录", start.toStdString()).empty());
        QCOMPARE(title, QStringLiteral("选择源文件目录"));
        QCOMPARE(directory, opensIn);
    }

    void messageBoxIsOkOnlyWithoutIconCaptionedWithTheApplicationName() {
        QCoreApplication::setApplicationName(QStringLiteral("TembrixCopy"));
        // Set after the last comparison in the lambda. A failed QCOMPARE leaves the lambda early,
        // so the flag stays false and the QVERIFY after the call fails too.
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

    void failuresWarnAndListEveryFileInSelectableDetails() {
        QString details;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenModalOpens<QMessageBox>([&](QMessageBox& box) {
            icon = box.icon();
            details = box.detailedText();
            box.accept();
        });
        ui_.showMessage(
            {"找到 3000 个 .fuz 文件：成功 2997 个，失败 3 个。", "a.fuz：x\nb.fuz：y", true});
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(details, QStringLiteral("a.fuz：x\nb.fuz：y"));
    }

    // The details are saved as a text list; a message with a report saves the report instead,
    // byte for byte, so that its byte order mark reaches the file.
    void theWholeListCanBeSavedAndTheMessageStaysOpen_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("saved");
        // Without a report, the saved bytes are the details in UTF-8 plus a closing line end that
        // the details themselves lack.
        QTest::newRow("list") << QByteArray() << QStringLiteral("保存列表…")
                              << QStringLiteral("a.fuz：x\nb.fuz：y\n").toUtf8();
        // The literal is split after the byte order mark because a hex escape has no length limit:
        // joined, the f of "file" would be read as another digit of \xBF.
        const QByteArray report(
            "\xEF\xBB\xBF"
            "file,kind\na.fuz,fuz\n");
        QTest::newRow("report") << report << QStringLiteral("保存报告…") << report;
    }

    void theWholeListCanBeSavedAndTheMessageStaysOpen() {
        QFETCH(QByteArray, report);
        QFETCH(QString, button);
        QFETCH(QByteArray, saved);
        const QString file = QDir::temp().filePath(QStringLiteral("tembrix-saved-list.txt"));
        // A file left by an earlier run could otherwise pass for the one saved here.
        QFile::remove(file);
        bool stayedOpen = false;
        whenModalOpens<QMessageBox>([&](QMessageBox& box) {
            QPushButton* save = nullptr;
            for (auto* candidate : box.findChildren<QPushButton*>())
                if (candidate->text() == button) save = candidate;
            QVERIFY(save);
            // Scheduled before the click, since the click does not return until the file prompt
            // has closed. This timer fires inside the prompt's loop, nested within the message
            // box's loop.
            whenModalOpens<QFileDialog>([&](QFileDialog& prompt) {
                // selectFile() leaves a focused name field as it is, so the name is typed in.
                auto* name = prompt.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(file);
                // accept() is protected in QFileDialog but public in QDialog; the virtual call
                // through the base still reaches the file dialog's own version.
                static_cast<QDialog&>(prompt).accept();
            });
            save->click();
            // Read before accept() closes the box, so it tells whether saving alone left the
            // message open.
            stayedOpen = box.isVisible();
            box.accept();
        });
        tembrix::platform::Message message("找到 2 个 .fuz 文件：成功 0 个，失败 2 个。",
                                           "a.fuz：x\nb.fuz：y", true);
        message.csvReport = report.toStdString();
        ui_.showMessage(message);
        QVERIFY(stayedOpen);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), saved);
        written.remove();
    }

    // Enter takes the default answer, which is No.
    void aQuestionSaysNoUnlessTheUserSaysYes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Y") << int(Qt::Key_Y) << true;
    }

    void aQuestionSaysNoUnlessTheUserSaysYes() {
        QFETCH(int, key);
        QFETCH(bool, yes);
        // Captures the key by value; the Yes row clicks the button directly, while the other rows
        // send their key to the box.
        whenModalOpens<QMessageBox>([key](QMessageBox& box) {
            QCOMPARE(box.defaultButton(), box.button(QMessageBox::No));
            if (key == Qt::Key_Y)
                box.button(QMessageBox::Yes)->click();
            else
                QTest::keyClick(&box, Qt::Key(key));
        });
        QCOMPARE(ui_.confirm("要把文件夹“/v”中的 10 个 .wav 文件移到回收站吗？"), yes);
    }

    // The window names the command and the current file; Enter leaves the run going, Escape
    // cancels it.
    void onlyEscapeOrCancelEndsARun() {
        QCoreApplication::setApplicationName(QStringLiteral("Tembrix"));
        QString title, label;
        bool cancelledByEnter = true;
        // Written by the worker and read by the timer on the interface's thread, hence atomic. It
        // is set after the time left is given, so the label is not captured before all three
        // progress calls were made.
        std::atomic<bool> fileSet{false};
        QTimer::singleShot(100, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            // Keeps the event loop turning while it waits, so label updates from the worker can
            // arrive.
            QTRY_VERIFY(fileSet && dialog->labelText().contains(QStringLiteral("voice/a.fuz")));
            label = dialog->labelText();
            QTest::keyClick(dialog, Qt::Key_Return);
            QTest::keyClick(dialog, Qt::Key_Enter);
            // Enter is also sent straight to the button, where a focused push button could take it
            // as a click.
            QTest::keyClick(dialog->findChild<QPushButton*>(), Qt::Key_Return);
            // Gives a wrongly triggered cancel time to show before wasCanceled() is read; Escape
            // must come after that reading.
            QTest::qWait(150);
            cancelledByEnter = dialog->wasCanceled();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        bool sawCancel = false;
        ui_.runWithProgress("文件夹内所有fuz文件解压", [&](BatchProgress& progress) {
            progress.setTotal(10);
            progress.setCurrentFile("voice/a.fuz");
            progress.setTimeLeft("约 4 分 50 秒");
            fileSet = true;
            // The deadline keeps a lost cancel from hanging the test: after 20 seconds the loop
            // ends with sawCancel false, and the check below fails.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!progress.cancelRequested() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            sawCancel = progress.cancelRequested();
        });
        QCOMPARE(title, QStringLiteral("文件夹内所有fuz文件解压 - Tembrix"));
        QCOMPARE(label, QStringLiteral("正在处理：voice/a.fuz\n剩余时间：约 4 分 50 秒"));
        QVERIFY(!cancelledByEnter);
        QVERIFY(sawCancel);
    }

    // A 416-character path neither widens the window nor loses its start and end.
    void aLongPathIsShortenedInTheMiddleAndTheWindowKeepsItsWidth() {
        // The run of 400 x's stands between a recognizable start and end, so the label can be
        // searched for both once the middle is cut.
        const std::string longPath = "start/" + std::string(400, 'x') + "/end.fuz";
        QString label;
        int widthBefore = 0, widthAfter = 0;
        std::atomic<bool> fileSet{false};
        QTimer::singleShot(100, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            widthBefore = dialog->width();
            QTRY_VERIFY(fileSet && dialog->labelText().contains(QStringLiteral("end.fuz")));
            label = dialog->labelText();
            widthAfter = dialog->width();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ui_.runWithProgress("文件夹内所有fuz文件解压", [&](BatchProgress& progress) {
            progress.setTotal(10);
            progress.setCurrentFile(longPath);
            fileSet = true;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!progress.cancelRequested() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        QCOMPARE(widthAfter, widthBefore);
        QVERIFY(widthAfter < 1280);
        QVERIFY(label.contains(QStringLiteral("正在处理：start/")));
        // U+2026 is the ellipsis that stands for the dropped middle; together with the start
        // checked above and the end awaited in the timer, it shows where the path was cut.
        QVERIFY(label.contains(QChar(0x2026)));
    }

    void progressCancelReachesTheWorkerAndWaitsForIt() {
        whenModalOpens<QProgressDialog>([this](QProgressDialog& dialog) {
            QCOMPARE(dialog.parentWidget(), &owner_);
            dialog.findChild<QPushButton*>()->click();
        });
        bool sawCancel = false;
        bool returnedLast = false;
        ui_.runWithProgress("删除目录下所有fuz文件", [&](BatchProgress& progress) {
            progress.setTotal(10);
            progress.setDone(3);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!progress.cancelRequested() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            sawCancel = progress.cancelRequested();
            // Work goes on for 100 ms after the cancel is seen. If runWithProgress returned on the
            // click without waiting, returnedLast would still be false when it is checked.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            returnedLast = true;
        });
        QVERIFY(sawCancel);
        QVERIFY(returnedLast);
        QVERIFY(!QApplication::activeModalWidget());
    }

  private:
    // Must be declared before ui_, which is constructed from it; members are initialized in
    // declaration order.
    QWidget owner_;
    QtUserInterface ui_{owner_};
};

// Creates the application object before the test object, which the QWidget member needs. The moc
// output is included below because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(QtUserInterfaceTest)
#include "QtUserInterfaceTest.moc"
