#include "app/qt/CTembrixApp.h"

#include <QFileInfo>
#include <QLocale>

#include "app/qt/ApplicationIcon.h"
#include "app/qt/CTembrixDlg.h"

namespace tembrix::app {

CTembrixApp::CTembrixApp(int& argc, char** argv)
    : QApplication(argc, argv), language_(QLocale::system()) {
    // A renamed copy of the executable captions its message boxes with its own name.
    setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
    setOrganizationName(QString::fromUtf8(kSettingsKey));
    setWindowIcon(applicationIcon());
}

bool CTembrixApp::InitInstance() {
    CTembrixDlg dialog;
    dialog.exec();
    return false;
}

}  // namespace tembrix::app
