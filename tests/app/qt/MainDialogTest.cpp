#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "ScriptedUserInterface.h"
#include "app/ControlTemplate.h"
#include "app/qt/CAboutDlg.h"
#include "app/qt/CTembrixDlg.h"
#include "app/qt/DialogUnits.h"
#include "app/qt/ElidingButton.h"
#include "batch/FolderBatchCommand.h"
#include "text/EnglishText.h"

using tembrix::app::CAboutDlg;
using tembrix::app::CTembrixDlg;
using tembrix::app::DialogRect;
using tembrix::app::DialogUnits;
using tembrix::app::kControlIdProperty;
using tembrix::testing::ScriptedUserInterface;

namespace {

struct ExpectedControl {
    int id;
    const char* caption;
    DialogRect rect;
};

// In creation order: the command buttons in tab order, then the rest.
const ExpectedControl kExpectedControls[] = {
    {1000, "文件夹内所有fuz文件解压", {15, 15, 104, 33}},
    {1001, "文件夹内所有xwm文件转换成wav", {133, 15, 118, 33}},
    {1002, "文件夹内所有xwm、lip文件打包", {15, 55, 104, 33}},
    {1003, "文件夹内所有wav文件转换成xwm", {134, 55, 118, 33}},
    {1004, "删除目录下所有fuz文件", {15, 93, 83, 18}},
    {1005, "删除目录下所有wav文件", {15, 115, 83, 18}},
    {1006, "删除目录下所有xwm文件", {105, 93, 83, 18}},
    {1007, "删除目录下所有lip文件", {105, 115, 83, 18}},
    {1010, "文件夹内所有音频转换成fuz", {195, 93, 95, 18}},
    {1011, "文件夹内所有音频转换成xwm", {195, 115, 95, 18}},
    {1015, "检查文件夹内所有文件", {15, 177, 173, 15}},
    {-1, nullptr, {199, 181, 91, 8}},
    {1008, "包括子文件夹", {15, 140, 83, 12}},
    {-1, "wav转xwm比特率：", {105, 142, 80, 8}},
    {1009, nullptr, {187, 139, 58, 14}},
    {1012, "音频转成单声道", {15, 158, 83, 12}},
    {1013, "均衡响度：", {105, 158, 80, 12}},
    {1014, nullptr, {187, 157, 58, 14}},
};

int controlId(const QWidget* widget) {
    return widget->property(kControlIdProperty).toInt();
}

QPushButton* buttonWithId(const QWidget& dialog, int id) {
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        if (controlId(button) == id) return button;
    }
    return nullptr;
}

template <typename Control>
Control* controlWithId(const QWidget& dialog, int id) {
    for (auto* control : dialog.findChildren<Control*>()) {
        if (controlId(control) == id) return control;
    }
    return nullptr;
}

// A second of a 440 Hz tone at a tenth of full scale, as a 16-bit stereo 44.1 kHz WAV file.
QByteArray stereoWave() {
    constexpr int kRate = 44100;
    QByteArray samples;
    for (int i = 0; i < kRate; ++i) {
        const auto value =
            static_cast<qint16>(3277 * std::sin(2 * std::numbers::pi * 440 * i / kRate));
        for (int channel = 0; channel < 2; ++channel)
            samples.append(reinterpret_cast<const char*>(&value), 2);
    }
    auto le = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
        return out;
    };
    const auto size = static_cast<quint32>(samples.size());
    return "RIFF" + le(36 + size, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(2, 2) + le(kRate, 4) +
           le(kRate * 4, 4) + le(4, 2) + le(16, 2) + "data" + le(size, 4) + samples;
}

QList<QWidget*> controlsInCreationOrder(const QWidget& dialog) {
    return dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

class MainDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Settings and trash go to a home of the test's own.
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath(".local/share").toUtf8());
    }

    void controlsFollowTheTemplateAndTheWindowKeepsRoomForThem() {
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        const DialogUnits units(dialog.font());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tembrixv1.0"));
        QCOMPARE(dialog.size(), units.toPixels(297, 198));
        dialog.show();
        dialog.resize(dialog.size() + QSize(120, 60));

        const auto controls = controlsInCreationOrder(dialog);
        QCOMPARE(controls.size(), qsizetype(std::size(kExpectedControls)));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const auto& expected = kExpectedControls[i];
            QCOMPARE(controlId(controls[i]), expected.id);
            QCOMPARE(controls[i]->geometry(), units.toPixels(expected.rect));
            if (auto* button = qobject_cast<QAbstractButton*>(controls[i]))
                QCOMPARE(button->text(), QString::fromUtf8(expected.caption));
            else if (auto* label = qobject_cast<QLabel*>(controls[i]))
                QVERIFY(!label->text().isEmpty());
        }
        for (int id = 1000; id <= 1007; ++id)
            QCOMPARE(buttonWithId(dialog, id)->text(),
                     QString::fromUtf8(tembrix::batch::commandForButton(id).caption));

        dialog.resize(100, 50);
        QCOMPARE(dialog.size(), units.toPixels(297, 198));
    }

    // Run at 96 dpi here and at 144 and 192 by CTest (QT_FONT_DPI): every command caption,
    // Chinese and English, shows whole, wrapped or in a smaller font where it must be.
    void everyCaptionShowsWhole() {
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        for (auto* button : dialog.findChildren<tembrix::app::ElidingButton*>()) {
            QVERIFY2(!button->isElided(), qPrintable(button->text()));
            const char* english = tembrix::text::englishText(tembrix::batch::kCommandTextContext,
                                                             button->text().toStdString());
            QVERIFY(english);
            tembrix::app::ElidingButton probe(QString::fromUtf8(english), &dialog);
            probe.setGeometry(button->geometry());
            probe.show();
            QVERIFY2(!probe.isElided(), english);
        }
    }

    void tabOrderStartsAtTheFirstButtonAndEndsWithTheChoices() {
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        QWidget* first = dialog.focusWidget();
        QCOMPARE(controlId(first), 1000);
        QList<int> order;
        QWidget* widget = first;
        do {
            if (widget->focusPolicy() & Qt::TabFocus) order << controlId(widget);
            widget = widget->nextInFocusChain();
        } while (widget != first);
        QCOMPARE(order, (QList<int>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1010, 1011,
                                    1015, 1008, 1009, 1012, 1013, 1014}));
    }

    // Tool commands get an empty folder and must say that it holds none of their files; delete
    // commands get one file of each extension and must move only theirs to the trash.
    void eachButtonRunsItsOwnCommand_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("completion");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("deletes");
        const QString source = QStringLiteral("选择源文件目录");
        const QString folder = QStringLiteral("选择文件目录");
        const QString deleted = QStringLiteral("删除完成！");
        QTest::newRow("1000") << 1000 << source << QStringLiteral("解包完成！") << "fuz" << false;
        QTest::newRow("1001") << 1001 << source
                              << QStringLiteral("目录下所有xwm已全部转换成wav格式！") << "xwm"
                              << false;
        QTest::newRow("1002") << 1002 << source << QStringLiteral("压包完成！") << "xwm" << false;
        QTest::newRow("1003") << 1003 << source
                              << QStringLiteral("目录下所有wav已全部转换成xwm格式！") << "wav"
                              << false;
        QTest::newRow("1004") << 1004 << folder << deleted << "fuz" << true;
        QTest::newRow("1005") << 1005 << folder << deleted << "wav" << true;
        QTest::newRow("1006") << 1006 << folder << deleted << "xwm" << true;
        QTest::newRow("1007") << 1007 << folder << deleted << "lip" << true;
        QTest::newRow("1010") << 1010 << source
                              << QStringLiteral("目录下所有音频已全部转换成fuz格式！")
                              << QStringLiteral("音频") << false;
        QTest::newRow("1011") << 1011 << source
                              << QStringLiteral("目录下所有音频已全部转换成xwm格式！")
                              << QStringLiteral("音频") << false;
        QTest::newRow("1015") << 1015 << folder << QStringLiteral("检查完成！")
                              << QStringLiteral("fuz、xwm、wav 或 lip") << false;
    }

    void eachButtonRunsItsOwnCommand() {
        QFETCH(int, id);
        QFETCH(QString, title);
        QFETCH(QString, completion);
        QFETCH(QString, extension);
        QFETCH(bool, deletes);
        QTemporaryDir folder;
        const QStringList extensions{"fuz", "wav", "xwm", "lip"};
        if (deletes) {
            for (const auto& other : extensions) createFile(folder.filePath("a." + other));
        }
        ScriptedUserInterface ui(folder.path().toStdString());
        CTembrixDlg dialog(ui);

        buttonWithId(dialog, id)->click();

        QCOMPARE(ui.titles, std::vector<std::string>{title.toStdString()});
        const QString expected =
            deletes ? completion + QStringLiteral(
                                       "\n找到 1 个 .%1 文件：成功 1 个，失败 0 个。\n"
                                       "1 个文件已移到回收站，可以从回收站还原。")
                                       .arg(extension)
                    : QStringLiteral(
                          "文件夹“%1”中没有 %2 文件。\n找到 0 个 %2 文件：成功 0 个，失败 0 个。")
                          .arg(folder.path(), extension.size() == 3 ? "." + extension : extension);
        QCOMPARE(ui.messages, std::vector<std::string>{expected.toStdString()});
        if (!deletes) return;
        for (const auto& other : extensions)
            QCOMPARE(QFile::exists(folder.filePath("a." + other)), other != extension);
        QVERIFY(emptyTrashHeld("a." + extension));
    }

    // A dropped folder, or the folder of a dropped file, is run at once without the prompt.
    void aDropOntoAButtonRunsItsCommandThere_data() {
        QTest::addColumn<QString>("dropped");
        QTest::newRow("folder") << QString();
        QTest::newRow("file") << QStringLiteral("keep.lip");
    }

    void aDropOntoAButtonRunsItsCommandThere() {
        QFETCH(QString, dropped);
        QTemporaryDir folder;
        createFile(folder.filePath("keep.lip"));
        createFile(folder.filePath("x.fuz"));
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        QPushButton* button = buttonWithId(dialog, tembrix::batch::IDC_DELETE_LIP);
        QVERIFY(button->acceptDrops());

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder.filePath(dropped))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY(button->isDown());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &drop);
        QVERIFY(drop.isAccepted());
        QVERIFY(!button->isDown());
        QTRY_COMPARE(ui.messages.size(), std::size_t(1));

        QVERIFY(ui.titles.empty());
        QCOMPARE(ui.questions.size(), std::size_t(1));
        QVERIFY(!QFile::exists(folder.filePath("keep.lip")));
        QVERIFY(QFile::exists(folder.filePath("x.fuz")));
        QVERIFY(emptyTrashHeld(QStringLiteral("keep.lip")));
    }

    void aDropWithoutALocalPathIsRefused() {
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("https://example.org/a.fuz"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(buttonWithId(dialog, tembrix::batch::IDC_UNPACK_FUZ), &enter);
        QVERIFY(!enter.isAccepted());
    }

    // The check box and the bit rate start at their defaults and keep what the user chose
    // for the next start of the program; the check box widens the search to sub-folders.
    void choicesAreRememberedAndApplyToTheRun() {
        {
            ScriptedUserInterface ui;
            CTembrixDlg dialog(ui);
            auto* subfolders = dialog.findChild<QCheckBox*>();
            auto* bitRate = dialog.findChild<QComboBox*>();
            QVERIFY(!subfolders->isChecked());
            QCOMPARE(bitRate->count(), 7);
            QCOMPARE(bitRate->currentData().toInt(), 32000);
            QCOMPARE(bitRate->currentText(), QStringLiteral("32 kbps"));
            subfolders->setChecked(true);
            bitRate->setCurrentIndex(bitRate->findData(96000));
        }
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("voice/npc"));
        createFile(folder.filePath("voice/npc/line.lip"));
        ScriptedUserInterface ui(folder.path().toStdString());
        CTembrixDlg dialog(ui);
        QVERIFY(dialog.findChild<QCheckBox*>()->isChecked());
        QCOMPARE(dialog.findChild<QComboBox*>()->currentData().toInt(), 96000);
        buttonWithId(dialog, tembrix::batch::IDC_DELETE_LIP)->click();
        QVERIFY(!QFile::exists(folder.filePath("voice/npc/line.lip")));
        QCOMPARE(ui.questions,
                 std::vector<std::string>{QStringLiteral("要把文件夹“%1”及其子文件夹中的 1 个 .lip "
                                                         "文件移到回收站吗？")
                                              .arg(folder.path())
                                              .toStdString()});
        QVERIFY(emptyTrashHeld(QStringLiteral("line.lip")));
        dialog.findChild<QCheckBox*>()->setChecked(false);
        dialog.findChild<QComboBox*>()->setCurrentIndex(1);
    }

    // The audio -> .fuz button through the real dialog and the built tool: the voice options
    // start at their defaults (mono on, even loudness off, -23 LUFS) and are remembered; a
    // stereo WAV line without a .lip becomes a mono .fuz with an empty LIP block, and nothing
    // else appears in the folder.
    void audioToFuzPacksALineWithTheVoiceOptions() {
        {
            ScriptedUserInterface ui;
            CTembrixDlg dialog(ui);
            auto* mono = controlWithId<QCheckBox>(dialog, 1012);
            auto* even = controlWithId<QCheckBox>(dialog, 1013);
            auto* target = controlWithId<QComboBox>(dialog, 1014);
            QVERIFY(mono->isChecked());
            QVERIFY(!even->isChecked());
            QCOMPARE(target->count(), 3);
            QCOMPARE(target->currentText(), QStringLiteral("-23 LUFS"));
            even->setChecked(true);
            target->setCurrentIndex(target->findData(-16));
        }
        QTemporaryDir folder;
        QFile wave(folder.filePath("line.WAV"));
        QVERIFY(wave.open(QIODevice::WriteOnly));
        wave.write(stereoWave());
        wave.close();
        ScriptedUserInterface ui(folder.path().toStdString());
        CTembrixDlg dialog(ui);
        QCOMPARE(controlWithId<QComboBox>(dialog, 1014)->currentData().toInt(), -16);
        buttonWithId(dialog, 1010)->click();

        QCOMPARE(ui.messages.size(), std::size_t(1));
        const QString message = QString::fromStdString(ui.messages[0]);
        QVERIFY2(message.startsWith(QStringLiteral("目录下所有音频已全部转换成fuz格式！\n"
                                                   "找到 1 个 音频 文件：成功 1 个，失败 0 个。\n"
                                                   "1 条语音没有 .lip，以空的 LIP 块打包。\n"
                                                   "响度均衡（目标 -16 LUFS）：1 条语音达到目标")),
                 qPrintable(message));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"line.fuz", "line.WAV"}));
        QFile fuz(folder.filePath("line.fuz"));
        QVERIFY(fuz.open(QIODevice::ReadOnly));
        const QByteArray bytes = fuz.readAll();
        QCOMPARE(bytes.left(12), QByteArray("FUZE\1\0\0\0\0\0\0\0", 12));
        QCOMPARE(bytes.mid(12, 4), QByteArray("RIFF"));
        QCOMPARE(bytes.mid(20, 8), QByteArray("XWMAfmt "));
        QCOMPARE(static_cast<int>(bytes.at(34)), 1);  // channels
        controlWithId<QCheckBox>(dialog, 1013)->setChecked(false);
    }

    // A master WAV beside its outputs, worked as modders do: audio -> .fuz, unpack, then .xwm
    // -> .wav. The decode replaces the master, which waits whole in the trash; the summary says
    // so.
    void aMasterReplacedByADecodeWaitsInTheTrash() {
        QTemporaryDir folder;
        QFile wave(folder.filePath("line.wav"));
        QVERIFY(wave.open(QIODevice::WriteOnly));
        const QByteArray master = stereoWave();
        wave.write(master);
        wave.close();
        ScriptedUserInterface ui(folder.path().toStdString());
        CTembrixDlg dialog(ui);
        for (const int button : {1010, 1000, 1001}) buttonWithId(dialog, button)->click();

        QCOMPARE(ui.messages.size(), std::size_t(3));
        QVERIFY2(QString::fromStdString(ui.messages[2])
                     .contains("1 个原有的 .wav 文件已被新文件替换，已移到回收站，可以从回收站还原。"),
                 ui.messages[2].c_str());
        QFile trashed(home_.filePath(".local/share/Trash/files/line.wav"));
        QVERIFY(trashed.open(QIODevice::ReadOnly));
        QCOMPARE(trashed.readAll(), master);
        QFile decoded(folder.filePath("line.wav"));
        QVERIFY(decoded.open(QIODevice::ReadOnly));
        QVERIFY(decoded.readAll() != master);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 (QStringList{"line.fuz", "line.lip", "line.wav", "line.xwm"}));
        QVERIFY(emptyTrashHeld(QStringLiteral("line.wav")));
    }

    void sysCommandOpensTheAboutBox_data() {
        QTest::addColumn<unsigned>("commandId");
        QTest::addColumn<bool>("opens");
        QTest::newRow("0x0010") << 0x0010u << true;
        QTest::newRow("0x001F") << 0x001Fu << true;
        QTest::newRow("0x0020") << 0x0020u << false;
    }

    void sysCommandOpensTheAboutBox() {
        QFETCH(unsigned, commandId);
        QFETCH(bool, opens);
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        QWidget* aboutOwner = nullptr;
        QTimer::singleShot(0, [&] {
            if (auto* about = dynamic_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
                aboutOwner = about->parentWidget();
                QCOMPARE(about->windowTitle(), QStringLiteral("关于 Tembrix"));
                about->accept();
            }
        });
        dialog.OnSysCommand(commandId);
        QCoreApplication::processEvents();
        QCOMPARE(aboutOwner, opens ? &dialog : nullptr);
        QVERIFY(dialog.isVisible());
    }

    void escapeEndsTheDialog() {
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

  private:
    // Whether the trash under the test's home held `name`; empties it for the next test.
    bool emptyTrashHeld(const QString& name) {
        QDir trash(home_.filePath(".local/share/Trash"));
        const bool held = trash.exists("files/" + name);
        trash.removeRecursively();
        return held;
    }

    static void createFile(const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir home_;
};

QTEST_MAIN(MainDialogTest)
#include "MainDialogTest.moc"
