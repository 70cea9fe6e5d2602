/*
 * Puts Qt's ready-made dialogs behind plain C++ types: UTF-8 text and native paths become QString
 * on the way in, and the answer is turned back on the way out. Each call returns only once its
 * dialog is closed or the work has ended, and owner_ must outlive it as parent.
 */
#include "platform/qt/QtUserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/qt/WorkWithProgressDialog.h"

namespace tembrix::platform {

std::filesystem::path QtUserInterface::chooseFolder(const std::string& title,
                                                    const std::filesystem::path& startFolder) {
    const QString start =
        startFolder.empty() ? QDir::homePath() : QFile::decodeName(startFolder.c_str());
    const QString folder =
        QFileDialog::getExistingDirectory(&owner_, QString::fromUtf8(title), start);
    // A cancelled prompt gives a null string, so the caller gets an empty path.
    return QFile::encodeName(folder).toStdString();
}

void QtUserInterface::showMessage(const Message& message) {
    QMessageBox box(message.warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QCoreApplication::applicationName(), QString::fromUtf8(message.text),
                    QMessageBox::Ok, &owner_);
    // Detailed text brings a button that unfolds it, so without details none is set.
    if (!message.details.empty()) box.setDetailedText(QString::fromUtf8(message.details));
    box.exec();
}

bool QtUserInterface::confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    QString::fromUtf8(text), QMessageBox::Yes | QMessageBox::No, &owner_);
    box.setDefaultButton(QMessageBox::No);
    // With No as default too, Enter, Escape and the close box all return false.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtUserInterface::runWithProgress(const std::string& title,
                                      const std::function<void(BatchProgress&)>& work) {
    runWithProgressDialog(owner_, QString::fromUtf8(title), work);
}

}  // namespace tembrix::platform
