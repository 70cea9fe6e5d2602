#include "platform/qt/QtFileTrash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/FileDeletion.h"
#include "platform/TrashLocation.h"

namespace tembrix::platform {
namespace {

bool isInsideATrash(const QString& path) {
    return QFileInfo(path).isAbsolute() && (path.contains(QStringLiteral("/Trash/files/")) ||
                                            path.contains(QStringLiteral("/.Trash")));
}

}  // namespace

bool QtFileTrash::available(const std::filesystem::path& folder) const {
    return hasTrashFor(folder);
}

std::string QtFileTrash::moveToTrash(const std::filesystem::path& entry) {
    if (const auto refusal = deletionRefusal(entry)) return refusal.message();
    // Qt makes the home trash only inside an existing data folder; without one it has been
    // seen to move the file below the working directory instead.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QString original = QFile::decodeName(entry.c_str());
    QFile file(original);
    if (!file.moveToTrash()) return file.errorString().toStdString();
    if (isInsideATrash(file.fileName())) return {};
    QFile::rename(file.fileName(), original);
    return QCoreApplication::translate("FileTrash", "没有可用的回收站").toStdString();
}

}  // namespace tembrix::platform
