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
#include "app/MainDialogTemplate.h"
#include "app/qt/CAboutDlg.h"
#include "app/qt/CTembrixDlg.h"
#include "app/qt/DialogUnits.h"
#include "app/qt/ElidingButton.h"
#include "batch/ControlIds.h"
#include "batch/FolderBatchCommand.h"
#include "batch/UserChoices.h"
#include "text/EnglishText.h"

using tembrix::app::CAboutDlg;
using tembrix::app::ControlKind;
using tembrix::app::CTembrixDlg;
using tembrix::app::DialogUnits;
using tembrix::app::kControlIdProperty;
using tembrix::app::mainDialogControls;
using tembrix::testing::ScriptedUserInterface;

namespace {

// Whether the user reaches the control with the Tab key.
bool takesFocus(const tembrix::app::ControlTemplate& control) {
    return control.kind != ControlKind::Label && control.kind != ControlKind::Icon;
}

int controlId(const QWidget* widget) {
    // Property values that are missing convert to 0, so a control created without an id cannot
    // pass for the labels, which carry -1.
    return widget->property(kControlIdProperty).toInt();
}

// Returns null when no button has the id. The check box is not a QPushButton and is therefore not
// found here.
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
    // Direct children only, because the combo box has inner widgets of its own that are not part
    // of the template. The order is that of creation as long as no control is raised or lowered.
    return dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

class MainDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Settings and trash go to a home of the test's own.
    void initTestCase() {
        // Without a valid folder its path would be empty and the variables below would point
        // nowhere useful.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        // The XDG variables are set as well, because they win over HOME when the surrounding
        // session defines them.
        qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath(".local/share").toUtf8());
    }

    // The window shows the template: each control of the table, in its order, with its id, its
    // place and its caption; a button for every command of the command table; and it keeps
    // room for them when the user shrinks it.
    void controlsFollowTheTemplateAndTheWindowKeepsRoomForThem() {
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        const DialogUnits units(dialog.font());
        const QSize size =
            units.toPixels(tembrix::app::kMainDialogWidth, tembrix::app::kMainDialogHeight);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8(tembrix::app::kMainDialogCaption));
        QCOMPARE(dialog.size(), size);
        dialog.show();
        dialog.resize(dialog.size() + QSize(120, 60));

        const auto controls = controlsInCreationOrder(dialog);
        const auto expected = mainDialogControls();
        QCOMPARE(controls.size(), qsizetype(expected.size()));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const auto& control = expected[static_cast<std::size_t>(i)];
            QCOMPARE(controlId(controls[i]), control.id);
            QCOMPARE(controls[i]->geometry(), units.toPixels(control.rect));
            const QString caption = QString::fromUtf8(control.caption);
            if (auto* button = qobject_cast<QAbstractButton*>(controls[i]))
                QCOMPARE(button->text(), caption);
            else if (auto* label = qobject_cast<QLabel*>(controls[i]))
                QCOMPARE(label->text(), caption);
        }
        for (const auto& command : tembrix::batch::folderBatchCommands()) {
            QPushButton* button = buttonWithId(dialog, command.buttonId);
            QVERIFY2(button, command.caption);
            QCOMPARE(button->text(), QString::fromUtf8(command.caption));
        }

        dialog.resize(100, 50);
        QCOMPARE(dialog.size(), size);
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

    // Tab goes through the controls in the order of the template, which puts the command
    // buttons first, in the order of the command table; the first has the focus.
    void tabOrderFollowsTheTable() {
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        QList<int> expected;
        for (const auto& control : mainDialogControls())
            if (takesFocus(control)) expected << control.id;
        QWidget* first = dialog.focusWidget();
        QCOMPARE(controlId(first), expected.front());
        QList<int> order;
        QWidget* widget = first;
        do {
            if (widget->focusPolicy() & Qt::TabFocus) order << controlId(widget);
            widget = widget->nextInFocusChain();
        } while (widget != first);
        QCOMPARE(order, expected);
    }

    // Every button runs its own row of the command table: the prompt has the row's title and
    // the run its caption. Tool commands get an empty folder; delete commands one file of each
    // extension, their own among them, and must move only theirs to the trash.
    void eachButtonRunsItsOwnCommand_data() {
        QTest::addColumn<int>("id");
        for (const auto& command : tembrix::batch::folderBatchCommands())
            QTest::newRow(command.caption) << int(command.buttonId);
    }

    void eachButtonRunsItsOwnCommand() {
        QFETCH(int, id);
        const auto& command = tembrix::batch::commandForButton(static_cast<std::uint16_t>(id));
        QTemporaryDir folder;
        QStringList extensions{".fuz", ".wav", ".xwm", ".lip"};
        if (!extensions.contains(command.extension())) extensions << command.extension();
        if (command.deletes()) {
            for (const auto& extension : extensions) createFile(folder.filePath("a" + extension));
        }
        ScriptedUserInterface ui(folder.path().toStdString());
        CTembrixDlg dialog(ui);

        buttonWithId(dialog, id)->click();

        QCOMPARE(ui.titles, std::vector<std::string>{command.promptTitle});
        QVERIFY(!ui.progressTitles.empty());
        QCOMPARE(ui.progressTitles.front(), std::string(command.caption));
        QCOMPARE(ui.messages.size(), std::size_t(1));
        const QString message = QString::fromStdString(ui.messages[0]);
        if (!command.deletes()) {
            QVERIFY2(message.startsWith(QStringLiteral("文件夹“%1”中没有").arg(folder.path())),
                     qPrintable(message));
            return;
        }
        QCOMPARE(message, QString::fromUtf8(command.completionText) +
                              QStringLiteral("\n找到 1 个 %1 文件：成功 1 个，失败 0 个。\n"
                                             "1 个文件已移到回收站，可以从回收站还原。")
                                  .arg(command.extension()));
        for (const auto& extension : extensions)
            QCOMPARE(QFile::exists(folder.filePath("a" + extension)),
                     extension != QString::fromUtf8(command.extension()));
        QVERIFY(emptyTrashHeld(QStringLiteral("a") + command.extension()));
    }

    // A dropped folder, or the folder of a dropped file, is run at once without the prompt.
    void aDropOntoAButtonRunsItsCommandThere_data() {
        QTest::addColumn<QString>("dropped");
        // With an empty name, filePath gives the folder itself, so this row drops the folder and
        // the next one a file in it.
        QTest::newRow("folder") << QString();
        QTest::newRow("file") << QStringLiteral("keep.lip");
    }

    void aDropOntoAButtonRunsItsCommandThere() {
        QFETCH(QString, dropped);
        QTemporaryDir folder;
        createFile(folder.filePath("keep.lip"));
        // A file of another type, which the command must leave alone.
        createFile(folder.filePath("x.fuz"));
        // No folder is given, so the run can learn of one only through the drop.
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        QPushButton* button = buttonWithId(dialog, tembrix::batch::IDC_DELETE_LIP);
        QVERIFY(button->acceptDrops());

        // The drag events keep just a pointer to the data, so it has to live until both have been
        // delivered.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder.filePath(dropped))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &enter);
        QVERIFY(enter.isAccepted());
        // While an accepted drag is over it, the button looks pressed to show which command would
        // run; the drop must release it again.
        QVERIFY(button->isDown());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &drop);
        QVERIFY(drop.isAccepted());
        QVERIFY(!button->isDown());
        // Keeps the event loop running until the message arrives, because the command need not
        // have finished when the drop event returns.
        QTRY_COMPARE(ui.messages.size(), std::size_t(1));

        QVERIFY(ui.titles.empty());
        // A drop skips the folder prompt but not the question before deleting.
        QCOMPARE(ui.questions.size(), std::size_t(1));
        QVERIFY(!QFile::exists(folder.filePath("keep.lip")));
        QVERIFY(QFile::exists(folder.filePath("x.fuz")));
        QVERIFY(emptyTrashHeld(QStringLiteral("keep.lip")));
    }

    void aDropWithoutALocalPathIsRefused() {
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        QMimeData data;
        // A web address has no local path, so there is no folder in which a command could run.
        // Refusing it on entry means that no drop follows.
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
            QCOMPARE(bitRate->count(), qsizetype(tembrix::batch::UserChoices::kBitRates.size()));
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
            auto* mono = controlWithId<QCheckBox>(dialog, tembrix::batch::IDC_MONO);
            auto* even = controlWithId<QCheckBox>(dialog, tembrix::batch::IDC_EVEN_LOUDNESS);
            auto* target = controlWithId<QComboBox>(dialog, tembrix::batch::IDC_LOUDNESS_TARGET);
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
        QCOMPARE(controlWithId<QComboBox>(dialog, tembrix::batch::IDC_LOUDNESS_TARGET)
                     ->currentData()
                     .toInt(),
                 -16);
        buttonWithId(dialog, tembrix::batch::IDC_AUDIO_TO_FUZ)->click();

        QCOMPARE(ui.messages.size(), std::size_t(1));
        const QString message = QString::fromStdString(ui.messages[0]);
        QVERIFY2(message.startsWith(QStringLiteral("目录下所有音频已全部转换成fuz格式！\n"
                                                   "找到 1 个音频文件：成功 1 个，失败 0 个。\n"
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
        controlWithId<QCheckBox>(dialog, tembrix::batch::IDC_EVEN_LOUDNESS)->setChecked(false);
    }

    // The later voice options start off, the pad list at 0.25 s of its three; each choice is
    // remembered by the next dialog.
    void theLaterVoiceOptionsStartOffAndAreRemembered() {
        const std::uint16_t boxes[] = {tembrix::batch::IDC_LIMIT_PEAKS,
                                       tembrix::batch::IDC_TRIM_SILENCE,
                                       tembrix::batch::IDC_REDUCE_NOISE};
        {
            ScriptedUserInterface ui;
            CTembrixDlg dialog(ui);
            for (const auto id : boxes) {
                auto* box = controlWithId<QCheckBox>(dialog, id);
                QVERIFY(!box->isChecked());
                box->setChecked(true);
            }
            auto* pad = controlWithId<QComboBox>(dialog, tembrix::batch::IDC_TRIM_PAD);
            QCOMPARE(pad->count(), 3);
            QCOMPARE(pad->currentText(), QStringLiteral("0.25 秒"));
            pad->setCurrentIndex(pad->findData(100));
        }
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        for (const auto id : boxes) {
            auto* box = controlWithId<QCheckBox>(dialog, id);
            QVERIFY(box->isChecked());
            box->setChecked(false);
        }
        auto* pad = controlWithId<QComboBox>(dialog, tembrix::batch::IDC_TRIM_PAD);
        QCOMPARE(pad->currentText(), QStringLiteral("0.1 秒"));
        pad->setCurrentIndex(pad->findData(250));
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
        for (const int button : {tembrix::batch::IDC_AUDIO_TO_FUZ, tembrix::batch::IDC_UNPACK_FUZ,
                                 tembrix::batch::IDC_XWM_TO_WAV})
            buttonWithId(dialog, button)->click();

        QCOMPARE(ui.messages.size(), std::size_t(3));
        QVERIFY2(
            QString::fromStdString(ui.messages[2])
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
        // Windows keeps the low four bits of a system command for itself.
        QTest::newRow("About") << tembrix::batch::IDM_ABOUTBOX << true;
        QTest::newRow("About, low bits set") << (tembrix::batch::IDM_ABOUTBOX | 0xFu) << true;
        QTest::newRow("the next command") << tembrix::batch::IDM_ABOUTBOX + 0x10u << false;
    }

    void sysCommandOpensTheAboutBox() {
        QFETCH(unsigned, commandId);
        QFETCH(bool, opens);
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        // Stays null if no about box appears, which is just what the 0x0020 row expects.
        QWidget* aboutOwner = nullptr;
        // The timer comes first because the box, once open, keeps OnSysCommand from returning. It
        // notes the owner and closes the box from within that wait.
        QTimer::singleShot(0, [&] {
            if (auto* about = dynamic_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
                aboutOwner = about->parentWidget();
                QCOMPARE(about->windowTitle(), QStringLiteral("关于 Tembrix"));
                about->accept();
            }
        });
        dialog.OnSysCommand(commandId);
        // In the row without a box no event loop has run yet. This lets the timer fire before the
        // variables it refers to go out of scope.
        QCoreApplication::processEvents();
        QCOMPARE(aboutOwner, opens ? &dialog : nullptr);
        // Neither the command nor closing the about box may end the main dialog.
        QVERIFY(dialog.isVisible());
    }

    // Enter on a focused command button runs its command; on any other control (a check box,
    // the lists) it starts nothing, in both of its keys.
    void enterStartsACommandOnlyFromItsButton() {
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
            ScriptedUserInterface ui;
            CTembrixDlg dialog(ui);
            dialog.show();
            for (const int id :
                 {int(tembrix::batch::IDC_INCLUDE_SUBFOLDERS), int(tembrix::batch::IDC_MONO),
                  int(tembrix::batch::IDC_EVEN_LOUDNESS)}) {
                auto* control = controlWithId<QWidget>(dialog, id);
                control->setFocus();
                QTest::keyClick(control, key);
            }
            QVERIFY(ui.titles.empty());
            auto* button = buttonWithId(dialog, tembrix::batch::IDC_XWM_TO_WAV);
            button->setFocus();
            QTest::keyClick(button, key);
            QCOMPARE(ui.titles.size(), std::size_t(1));
        }
    }

    void escapeEndsTheDialog() {
        ScriptedUserInterface ui;
        CTembrixDlg dialog(ui);
        dialog.show();
        // Sent to the control that has the focus, so the test also covers that the control passes
        // Escape on to the dialog.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

  private:
    // Whether the trash under the test's home held `name`; empties it for the next test.
    bool emptyTrashHeld(const QString& name) {
        // Follows from XDG_DATA_HOME as set in initTestCase; the two paths must be changed
        // together.
        QDir trash(home_.filePath(".local/share/Trash"));
        // Trashed files lie in `files`, beside their records in `info`, and normally keep their
        // name there.
        const bool held = trash.exists("files/" + name);
        // Removes both parts. Otherwise a file such as keep.lip, trashed in two rows, would still
        // be there from the first row and make the second check meaningless.
        trash.removeRecursively();
        return held;
    }

    static void createFile(const QString& path) {
        QFile file(path);
        // QVERIFY returns without a value on failure, so it fits here but not in emptyTrashHeld,
        // which returns a bool.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Lives as long as the test object, so the environment variables stay valid through the last
    // test; the folder is removed with it.
    QTemporaryDir home_;
};

// Supplies the main function with a QApplication, which widgets need before they can be created.
QTEST_MAIN(MainDialogTest)
#include "MainDialogTest.moc"
