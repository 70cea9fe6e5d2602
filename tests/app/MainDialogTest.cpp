/*
 * Drives the main dialog through its real widgets, with a scripted user interface in place of
 * prompts and message boxes. Tests find a control by the id stored in its kControlIdProperty
 * property, click it or send it keys, then read what ScriptedUi recorded and what is left on disk.
 * The expected table gives both the layout and the creation order of the controls. Where a call
 * may open a modal box, a timer is queued first, because such a call returns only after the box
 * has closed.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CAboutDlg.h"
#include "app/CTembrixDlg.h"
#include "app/ControlTemplate.h"
#include "app/DialogUnits.h"

using tembrix::app::CAboutDlg;
using tembrix::app::CTembrixDlg;
using tembrix::app::DialogRect;
using tembrix::app::DialogUnits;
using tembrix::app::kControlIdProperty;

namespace {

// Answers the folder prompt with a fixed folder and records what the dialog asks and says.
class ScriptedUi : public tembrix::platform::UserInterface {
  public:
    // Stays empty in the tests that click no command button.
    std::filesystem::path folder;
    std::vector<std::string> titles;
    std::vector<std::string> messages;

    std::filesystem::path chooseFolder(const std::string& title) override {
        titles.push_back(title);
        return folder;
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void runWithProgress(
        const std::function<void(tembrix::platform::BatchProgress&)>& work) override {
        // The work runs on the calling thread and is finished when this returns; the tests read
        // the recorded messages right after click().
        NoProgress progress;
        work(progress);
    }

  private:
    struct NoProgress : tembrix::platform::BatchProgress {
        void setTotal(std::size_t) override {}
        void setDone(std::size_t) override {}
        bool cancelRequested() const override { return false; }
    };
};

// One row per control, with the rectangle in dialog units. The null caption belongs to the label,
// whose text is only checked for not being empty.
struct ExpectedControl {
    int id;
    const char* caption;
    DialogRect rect;
};

// In tab order.
const ExpectedControl kExpectedControls[] = {
    {1000, "文件夹内所有fuz文件解压", {15, 15, 104, 33}},
    {1001, "文件夹内所有xwm文件转换成wav", {133, 15, 118, 33}},
    {1002, "文件夹内所有xwm、lip文件打包", {15, 55, 104, 33}},
    {1003, "文件夹内所有wav文件转换成xwm", {134, 55, 118, 33}},
    {-1, nullptr, {199, 128, 91, 8}},
    {1004, "删除目录下所有fuz文件", {15, 93, 83, 18}},
    {1005, "删除目录下所有wav文件", {15, 115, 83, 18}},
    {1006, "删除目录下所有xwm文件", {105, 93, 83, 18}},
    {1007, "删除目录下所有lip文件", {105, 115, 83, 18}},
};

int controlId(const QWidget* widget) {
    // A widget without the property gives 0, which matches no row of the table.
    return widget->property(kControlIdProperty).toInt();
}

// Gives null for an id that no button carries, so callers pass ids that the template holds.
QPushButton* buttonWithId(const QWidget& dialog, int id) {
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        if (controlId(button) == id) return button;
    }
    return nullptr;
}

QList<QWidget*> controlsInCreationOrder(const QWidget& dialog) {
    // Qt keeps children in the order they were added unless one is raised or lowered, so a
    // position in this list can be matched with a table row. Widgets nested inside a control are
    // left out.
    return dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

class MainDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void controlsFollowTheTemplateAfterResizing() {
        ScriptedUi ui;
        CTembrixDlg dialog(ui);
        // The expected pixels are computed from the dialog's own font, so the table also holds on
        // machines with other fonts.
        const DialogUnits units(dialog.font());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tembrixv1.0"));
        QCOMPARE(dialog.size(), units.toPixels(297, 143));
        dialog.show();
        // The window grows to show that the controls keep their places instead of stretching with
        // it.
        dialog.resize(dialog.size() + QSize(120, 60));

        const auto controls = controlsInCreationOrder(dialog);
        // QCOMPARE wants both sides to have the same type, hence the cast.
        QCOMPARE(controls.size(), qsizetype(std::size(kExpectedControls)));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const auto& expected = kExpectedControls[i];
            QCOMPARE(controlId(controls[i]), expected.id);
            QCOMPARE(controls[i]->geometry(), units.toPixels(expected.rect));
            if (auto* button = qobject_cast<QPushButton*>(controls[i]))
                QCOMPARE(button->text(), QString::fromUtf8(expected.caption));
            else
                QVERIFY(!qobject_cast<QLabel*>(controls[i])->text().isEmpty());
        }
    }

    void tabOrderStartsAtTheFirstButton() {
        ScriptedUi ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        QWidget* first = dialog.focusWidget();
        QCOMPARE(controlId(first), 1000);
        QList<int> order;
        QWidget* widget = first;
        // The focus chain is a ring through the widgets of the window, so the walk ends when it is
        // back at the start. The body has to run once before that test, because the walk also
        // begins there.
        do {
            // Widgets in the ring that the Tab key cannot reach, such as the label, are skipped.
            if (widget->focusPolicy() & Qt::TabFocus) order << controlId(widget);
            widget = widget->nextInFocusChain();
        } while (widget != first);
        QCOMPARE(order, (QList<int>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}));
    }

    // Tool commands get an empty folder and must answer with their own completion text; delete
    // commands get one file of each extension and must remove only theirs.
    void eachButtonRunsItsOwnCommand_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("deletedExtension");
        const QString source = QStringLiteral("选择源文件目录");
        const QString folder = QStringLiteral("选择文件目录");
        const QString deleted = QStringLiteral("删除完成！");
        // An empty last column marks a tool command; otherwise it names the extension that has to
        // disappear.
        QTest::newRow("1000") << 1000 << source << QStringLiteral("解包完成！") << QString();
        QTest::newRow("1001") << 1001 << source
                              << QStringLiteral("目录下所有xwm已全部转换成wav格式！") << QString();
        QTest::newRow("1002") << 1002 << source << QStringLiteral("压包完成！") << QString();
        QTest::newRow("1003") << 1003 << source
                              << QStringLiteral("目录下所有wav已全部转换成xwm格式！") << QString();
        QTest::newRow("1004") << 1004 << folder << deleted << QStringLiteral("fuz");
        QTest::newRow("1005") << 1005 << folder << deleted << QStringLiteral("wav");
        QTest::newRow("1006") << 1006 << folder << deleted << QStringLiteral("xwm");
        QTest::newRow("1007") << 1007 << folder << deleted << QStringLiteral("lip");
    }

    void eachButtonRunsItsOwnCommand() {
        QFETCH(int, id);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, deletedExtension);
        QTemporaryDir folder;
        const QStringList extensions{"fuz", "wav", "xwm", "lip"};
        if (!deletedExtension.isEmpty()) {
            for (const auto& extension : extensions) createFile(folder.filePath("a." + extension));
        }
        // Declared before the dialog, so it is destroyed after it.
        ScriptedUi ui;
        ui.folder = folder.path().toStdString();
        CTembrixDlg dialog(ui);

        buttonWithId(dialog, id)->click();

        // Comparing whole vectors also proves that there was one prompt and one message, no more.
        QCOMPARE(ui.titles, std::vector<std::string>{title.toStdString()});
        QCOMPARE(ui.messages, std::vector<std::string>{message.toStdString()});
        if (deletedExtension.isEmpty()) return;
        // For row 1005, a.wav must be gone while a.fuz, a.xwm and a.lip remain.
        for (const auto& extension : extensions)
            QCOMPARE(QFile::exists(folder.filePath("a." + extension)),
                     extension != deletedExtension);
    }

    void sysCommandOpensTheAboutBox_data() {
        QTest::addColumn<unsigned>("commandId");
        QTest::addColumn<bool>("opens");
        // 0x0010 and 0x001F differ only in the low four bits and both open the box; 0x0020 differs
        // above them and does not.
        QTest::newRow("0x0010") << 0x0010u << true;
        QTest::newRow("0x001F") << 0x001Fu << true;
        QTest::newRow("0x0020") << 0x0020u << false;
    }

    void sysCommandOpensTheAboutBox() {
        QFETCH(unsigned, commandId);
        QFETCH(bool, opens);
        ScriptedUi ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        QWidget* aboutOwner = nullptr;
        // Queued before the command, because an open about box keeps OnSysCommand waiting in an
        // event loop. The timer fires in that loop and closes the box.
        QTimer::singleShot(0, [&] {
            if (auto* about = dynamic_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
                aboutOwner = about->parentWidget();
                QCOMPARE(about->windowTitle(), QStringLiteral("关于 Tembrix"));
                about->accept();
            }
        });
        dialog.OnSysCommand(commandId);
        // When no box opened, the timer is still pending. It has to fire here, while the locals it
        // captured by reference still exist.
        QCoreApplication::processEvents();
        QCOMPARE(aboutOwner, opens ? &dialog : nullptr);
        QVERIFY(dialog.isVisible());
    }

    void escapeEndsTheDialog() {
        ScriptedUi ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        // The key goes to the focused button and not to the dialog, so it must travel up to the
        // dialog as it does for a user.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

  private:
    static void createFile(const QString& path) {
        QFile file(path);
        // A failed QVERIFY leaves the function with a plain return, so this helper must return
        // void.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
};

// The .moc file is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainDialogTest)
#include "MainDialogTest.moc"
