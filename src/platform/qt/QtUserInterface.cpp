#include "platform/qt/QtUserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

#include "platform/qt/WorkWithProgressDialog.h"

namespace tembrix::platform {
namespace {

// Writes the whole list as a UTF-8 text file, replacing an earlier file only by a complete one.
void saveList(QWidget& owner, const QString& list) {
    const QString name = QFileDialog::getSaveFileName(
        &owner, QCoreApplication::translate("SummaryWindow", "保存列表…").remove(QChar(0x2026)),
        QDir::home().filePath(QCoreApplication::translate("SummaryWindow", "失败的文件.txt")),
        QCoreApplication::translate("SummaryWindow", "文本文件") + QStringLiteral(" (*.txt)"));
    if (name.isEmpty()) return;
    QSaveFile file(name);
    const QByteArray bytes = (list.endsWith(QLatin1Char('\n')) ? list : list + '\n').toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    QMessageBox::warning(
        &owner, QCoreApplication::applicationName(),
        QCoreApplication::translate("SummaryWindow", "无法保存列表：%1").arg(file.errorString()));
}

// A button that saves the details; it leaves the message open.
void addSaveButton(QMessageBox& box, const QString& list) {
    QPushButton* save = box.addButton(QCoreApplication::translate("SummaryWindow", "保存列表…"),
                                      QMessageBox::ActionRole);
    // Every button of a message box closes it; this one is taken off the box's handler.
    save->disconnect();
    QObject::connect(save, &QPushButton::clicked, &box, [&box, list] { saveList(box, list); });
}

}  // namespace

std::filesystem::path QtUserInterface::chooseFolder(const std::string& title,
                                                    const std::filesystem::path& startFolder) {
    const QString start =
        startFolder.empty() ? QDir::homePath() : QFile::decodeName(startFolder.c_str());
    const QString folder =
        QFileDialog::getExistingDirectory(&owner_, QString::fromUtf8(title), start);
    return QFile::encodeName(folder).toStdString();
}

void QtUserInterface::showMessage(const Message& message) {
    QMessageBox box(message.warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QCoreApplication::applicationName(), QString::fromUtf8(message.text),
                    QMessageBox::Ok, &owner_);
    if (!message.details.empty()) {
        box.setDetailedText(QString::fromUtf8(message.details));
        addSaveButton(box, box.detailedText());
    }
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

bool QtUserInterface::confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    QString::fromUtf8(text), QMessageBox::Yes | QMessageBox::No, &owner_);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtUserInterface::runWithProgress(const std::string& title,
                                      const std::function<void(BatchProgress&)>& work) {
    runWithProgressDialog(owner_, QString::fromUtf8(title), work);
}

}  // namespace tembrix::platform
