#include "platform/qt/QtUserInterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/qt/WorkWithProgressDialog.h"

namespace tembrix::platform {

std::filesystem::path QtUserInterface::chooseFolder(const std::string& title) {
    const QString folder = QFileDialog::getExistingDirectory(&owner_, QString::fromUtf8(title));
    return QFile::encodeName(folder).toStdString();
}

void QtUserInterface::showMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    QString::fromUtf8(text), QMessageBox::Ok, &owner_);
    box.exec();
}

void QtUserInterface::runWithProgress(const std::function<void(BatchProgress&)>& work) {
    runWithProgressDialog(owner_, work);
}

}  // namespace tembrix::platform
