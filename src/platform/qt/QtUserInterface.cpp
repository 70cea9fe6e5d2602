#include "platform/qt/QtUserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

#include "platform/Utf8Path.h"
#include "platform/qt/ProgressWindow.h"

namespace tembrix::platform {
namespace {

// What the save button of a message writes, and how the save prompt offers it. The report's
// bytes are written as the batch made them, byte order mark and all.
struct SavedText {
    QByteArray content;
    QString buttonText;
    QString defaultName;
    QString filter;
    QDir folder;  // where the prompt opens
};

// The texts are translated where they stand, so that the translation tools find them.
SavedText savedTextOf(const Message& message, const QString& details) {
    const QDir folder = message.folder.empty()
                            ? QDir::home()
                            : QDir(QString::fromStdString(utf8FromPath(message.folder)));
    if (!message.csvReport.empty())
        return {
            QByteArray::fromStdString(message.csvReport),
            QCoreApplication::translate("SummaryWindow", "保存报告…"),
            QCoreApplication::translate("SummaryWindow", "检查报告.csv"),
            QCoreApplication::translate("SummaryWindow", "CSV 文件") + QStringLiteral(" (*.csv)"),
            folder};
    return {details.toUtf8(), QCoreApplication::translate("SummaryWindow", "保存列表…"),
            QCoreApplication::translate("SummaryWindow", "运行详情.txt"),
            QCoreApplication::translate("SummaryWindow", "文本文件") + QStringLiteral(" (*.txt)"),
            folder};
}

// Writes the whole text as a UTF-8 file, replacing an earlier file only by a complete one.
void saveText(QWidget& owner, const SavedText& saved) {
    const QString name =
        QFileDialog::getSaveFileName(&owner, QString(saved.buttonText).remove(QChar(0x2026)),
                                     saved.folder.filePath(saved.defaultName), saved.filter);
    if (name.isEmpty()) return;
    QSaveFile file(name);
    QByteArray bytes = saved.content;
    if (!bytes.endsWith('\n')) bytes += '\n';
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    QMessageBox::warning(
        &owner, QCoreApplication::applicationName(),
        QCoreApplication::translate("SummaryWindow", "无法保存列表：%1").arg(file.errorString()));
}

// A button that saves the details or the report; it leaves the message open.
void addSaveButton(QMessageBox& box, const SavedText& saved) {
    QPushButton* save = box.addButton(saved.buttonText, QMessageBox::ActionRole);
    // Every button of a message box closes it; this one is taken off the box's handler.
    save->disconnect();
    QObject::connect(save, &QPushButton::clicked, &box, [&box, saved] { saveText(box, saved); });
}

}  // namespace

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
    if (!message.details.empty()) {
        box.setDetailedText(QString::fromUtf8(message.details));
        addSaveButton(box, savedTextOf(message, box.detailedText()));
    }
    box.setDefaultButton(QMessageBox::Ok);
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
    runWithProgressWindow(owner_, QString::fromUtf8(title), work);
}

}  // namespace tembrix::platform
