#include "platform/qt/QtSettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace tembrix::platform {
namespace {

// QSettings reads its file as it is made, so the file is looked at first.
bool isRegularOrAbsent(const QString& file) {
    const QFileInfo info(file);
    return !info.exists() || info.isFile();
}

}  // namespace

// A renamed copy of the executable keeps the same settings, so the program's own name is fixed.
QString QtSettingsStore::settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           QCoreApplication::organizationName() + QStringLiteral("/Tembrix.conf");
}

QtSettingsStore::QtSettingsStore() {
    const QString file = settingsFile();
    if (isRegularOrAbsent(file))
        settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

std::optional<std::string> QtSettingsStore::value(const std::string& key) const {
    if (!settings_) return forThisRun_.value(key);
    const QString qtKey = QString::fromStdString(key);
    if (!settings_->contains(qtKey)) return std::nullopt;
    return settings_->value(qtKey).toString().toStdString();
}

void QtSettingsStore::setValue(const std::string& key, const std::string& value) {
    if (!settings_) return forThisRun_.setValue(key, value);
    settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings_->sync();
}

}  // namespace tembrix::platform
