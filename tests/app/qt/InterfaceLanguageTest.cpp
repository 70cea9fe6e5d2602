/*
 * Gathers the texts the program shows in a scripted session and checks their language under
 * different locales. One session opens the main dialog, its context menu, the about box and the
 * progress window, then runs the batch commands over prepared folders, adding each text to one
 * list. English locales must leave no Chinese character in that list, and Chinese ones must give
 * the same list as no translation at all. A last test reads the translation source itself, which
 * also covers texts a session does not reach.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <chrono>
#include <thread>

#include "ScriptedUserInterface.h"
#include "app/qt/CAboutDlg.h"
#include "app/qt/CTembrixDlg.h"
#include "app/qt/InterfaceLanguage.h"
#include "batch/FolderBatchCommand.h"
#include "batch/RunFolderBatch.h"
#include "platform/qt/ProgressWindow.h"

using tembrix::app::CAboutDlg;
using tembrix::app::CTembrixDlg;
using tembrix::app::InterfaceLanguage;
using tembrix::testing::ScriptedUserInterface;

namespace {

const QRegularExpression kHan(QStringLiteral("\\p{Han}"));

// findChildren searches the whole widget tree, so controls nested in layouts or group boxes count
// too. Missing tooltips add empty strings, which visibleTexts removes at the end.
void addWidgetTexts(const QWidget& window, QStringList& texts) {
    texts << window.windowTitle();
    for (const auto* button : window.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (const auto* label : window.findChildren<QLabel*>()) texts << label->text();
    for (const auto* box : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    }
}

void addContextMenuTexts(CTembrixDlg& dialog, QStringList& texts) {
    // Queued before the event is sent, since the menu holds up sendEvent while it is open: the
    // timer fires inside the menu's own event loop, reads the actions and closes the menu so that
    // the call can return.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (const auto* action : menu->actions()) texts << action->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, {10, 10}, dialog.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&dialog, &event);
}

// The progress window while it works and after Cancel was pressed.
void addProgressTexts(QStringList& texts) {
    QWidget owner;
    // Runs while runWithProgressWindow below is still waiting. The label is read on both sides of
    // the click because pressing Cancel may change it.
    QTimer::singleShot(0, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        QVERIFY(progress);
        auto* cancel = progress->findChild<QAbstractButton*>();
        texts << progress->labelText() << cancel->text();
        cancel->click();
        texts << progress->labelText();
    });
    tembrix::platform::runWithProgressWindow(
        owner, QStringLiteral("title"), [](tembrix::platform::BatchProgress& work) {
            // The work ends when the click on Cancel reaches it. The deadline of 20 seconds keeps
            // a click that never comes from hanging the test.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!work.cancelRequested() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
}

// A failed QVERIFY returns from this helper alone: the test is marked as failed, but the caller
// carries on.
void writeJunk(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a sound file");
}

// Every command over a folder of damaged files, a folder whose files lie only in a sub-folder,
// a cancelled prompt, a cancelled run and a folder that cannot be read. The folders are made afresh
// under `root` each time, at the same paths, so two sessions show the same texts.
void addBatchTexts(const QDir& root, QStringList& texts) {
    // Also removes the nested folder an earlier session made, so the commands below start from the
    // flat folder again.
    QDir(root.filePath(QStringLiteral("files"))).removeRecursively();
    QVERIFY(root.mkpath(QStringLiteral("files")) && root.mkpath(QStringLiteral("program")));
    const QDir folder(root.filePath(QStringLiteral("files")));
    for (int i = 0; i < 7; ++i) writeJunk(folder.filePath(QStringLiteral("bad%1.fuz").arg(i)));
    for (const char* name : {"bad.xwm", "bad.wav", "bad.lip"}) writeJunk(folder.filePath(name));
    const tembrix::batch::BatchEnvironment environment{
        root.filePath(QStringLiteral("program")).toStdString(), 2};
    // Collects whatever the run put into the scripted interface, list by list in a fixed order, so
    // that two sessions can be compared entry by entry.
    auto run = [&](const tembrix::batch::FolderBatchCommand& command, ScriptedUserInterface& ui) {
        tembrix::batch::RunFolderBatch(command, ui, environment);
        for (const auto* shown :
             {&ui.titles, &ui.messages, &ui.details, &ui.questions, &ui.progressTitles}) {
            for (const auto& text : *shown) texts << QString::fromStdString(text);
        }
    };
    const auto& commands = tembrix::batch::folderBatchCommands();
    for (const auto& command : commands) {
        ScriptedUserInterface ui(folder.path().toStdString());
        run(command, ui);
    }
    ScriptedUserInterface cancelledPrompt;
    run(commands[0], cancelledPrompt);
    ScriptedUserInterface cancelledRun(folder.path().toStdString());
    cancelledRun.cancelAfter = 0;
    run(commands[0], cancelledRun);
    // Made only after the runs over the flat folder, so those do not meet it. The folder handed to
    // the command holds no file itself, only one two levels further down.
    QVERIFY(root.mkpath(QStringLiteral("files/nested/deeper")));
    writeJunk(folder.filePath(QStringLiteral("nested/deeper/only.fuz")));
    ScriptedUserInterface nested(folder.filePath(QStringLiteral("nested")).toStdString());
    run(commands[0], nested);
    // This folder is never created, which is what makes it unreadable.
    ScriptedUserInterface missingFolder(folder.filePath(QStringLiteral("gone")).toStdString());
    run(commands[0], missingFolder);
}

// Everything the program itself writes on screen in one session.
QStringList visibleTexts(const QDir& root) {
    QStringList texts;
    ScriptedUserInterface ui;
    CTembrixDlg dialog(ui);
    addWidgetTexts(dialog, texts);
    addContextMenuTexts(dialog, texts);
    CAboutDlg about(&dialog);
    addWidgetTexts(about, texts);
    addProgressTexts(texts);
    addBatchTexts(root, texts);
    texts.removeAll(QString());
    return texts;
}

// The %1 placeholders and the access key marker of a text.
QStringList placeholdersOf(const QString& text) {
    // An ampersand counts only before a word character, so "&Open %1" gives "%1" and "&", while
    // the one in "a & b" is plain text.
    static const QRegularExpression marker(QStringLiteral("%\\d|&(?=\\w)"));
    QStringList found;
    for (const auto& match : marker.globalMatch(text)) found << match.captured();
    // Sorted because a translation may reorder its placeholders: "%2 of %1" matches "%1: %2".
    found.sort();
    return found;
}

}  // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void otherLocalesShowEveryTextInEnglish_data() {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"en_US", "en_GB", "de_DE", "ja_JP", "C"})
            QTest::newRow(name) << name;
    }

    void otherLocalesShowEveryTextInEnglish() {
        QFETCH(QString, locale);
        // Must be constructed before the session and outlive it: the dialogs are built and read
        // while it exists.
        const InterfaceLanguage language{QLocale(locale)};
        const QStringList texts = visibleTexts(root());
        for (const auto& text : texts) QVERIFY2(!text.contains(kHan), qPrintable(text));
        // Known captions show that the session really gathered texts; the loop above would also
        // pass on an empty list.
        QVERIFY(texts.contains(QStringLiteral("Unpack all fuz files")));
        QVERIFY(texts.contains(QStringLiteral("About Tembrix")));
    }

    void chineseLocalesKeepTheProgramsOwnTexts_data() {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"zh_CN", "zh_TW", "zh_SG"}) QTest::newRow(name) << name;
    }

    void chineseLocalesKeepTheProgramsOwnTexts() {
        QFETCH(QString, locale);
        // Taken before this test constructs an InterfaceLanguage, as the untranslated baseline.
        // Below that line it would be compared with itself. It also relies on the languages of
        // earlier rows leaving no translation behind.
        const QStringList sourceTexts = visibleTexts(root());
        const InterfaceLanguage language{QLocale(locale)};
        // Compares order and number as well as wording. Messages that name a path match too,
        // because both sessions use the same root.
        QCOMPARE(visibleTexts(root()), sourceTexts);
        QVERIFY(sourceTexts.contains(QStringLiteral("文件夹内所有fuz文件解压")));
        QVERIFY(sourceTexts.contains(QStringLiteral("关于 Tembrix")));
    }

    // Each text of the translation source has a finished English form that keeps the
    // placeholders and the access key.
    void everyTranslationIsFinishedAndKeepsItsPlaceholders() {
        QFile ts(QStringLiteral(TEMBRIX_TS_FILE));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        // Holds the latest source text until its translation element follows, both for the
        // comparison and to name the message in a failure.
        QString source;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // Qt Linguist gives a translation a type attribute when it is unfinished or no
                // longer in use, so a finished one has none.
                const bool unfinished = xml.attributes().hasAttribute(QLatin1String("type"));
                const QString english = xml.readElementText();
                QVERIFY2(!unfinished && !english.trimmed().isEmpty(), qPrintable(source));
                QVERIFY2(!english.contains(kHan), qPrintable(source));
                QCOMPARE(placeholdersOf(english), placeholdersOf(source));
                ++messages;
            }
        }
        // The loop also stops at malformed XML, so without this check a damaged file would pass on
        // the messages before the damage.
        QVERIFY(!xml.hasError());
        QVERIFY(messages > 0);
    }

  private:
    QDir root() const { return QDir(root_.path()); }

    // Shared by all tests and deleted with the test object; addBatchTexts resets its contents for
    // each session.
    QTemporaryDir root_;
};

QTEST_MAIN(InterfaceLanguageTest)
#include "InterfaceLanguageTest.moc"
