/*
 * Prepares the application's name, settings key, icon and translations, then runs the main dialog.
 * The constructor also routes the batch code's texts through Qt's translation, so it has to run
 * before those texts are looked up.
 */
#include "app/CTembrixApp.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include "app/ApplicationIcon.h"
#include "app/CTembrixDlg.h"
#include "batch/TextLookup.h"

namespace tembrix::app {
namespace {

std::string translatedBatchText(const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText).toStdString();
}

}  // namespace

CTembrixApp::CTembrixApp(int& argc, char** argv) : QApplication(argc, argv) {
    // A renamed copy of the executable captions its message boxes with its own name.
    setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
    setOrganizationName(QString::fromUtf8(kSettingsKey));
    setWindowIcon(applicationIcon());
    // Qt's own texts, such as standard button captions, stay untranslated if this file can't be
    // loaded.
    if (qtTranslator_.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTranslator_);
    batch::setTextLookup(&translatedBatchText);
}

bool CTembrixApp::InitInstance() {
    CTembrixDlg dialog;
    dialog.exec();
    return false;
}

}  // namespace tembrix::app
