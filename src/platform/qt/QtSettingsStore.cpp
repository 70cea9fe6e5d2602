#include "platform/qt/QtSettingsStore.h"

#include <QCoreApplication>

namespace tembrix::platform {

// A renamed copy of the executable keeps the same settings, so the program's own name is fixed.
QtSettingsStore::QtSettingsStore()
    : settings_(QCoreApplication::organizationName(), QStringLiteral("Tembrix")) {}

std::optional<std::string> QtSettingsStore::value(const std::string& key) const {
    const QString qtKey = QString::fromStdString(key);
    if (!settings_.contains(qtKey)) return std::nullopt;
    return settings_.value(qtKey).toString().toStdString();
}

void QtSettingsStore::setValue(const std::string& key, const std::string& value) {
    settings_.setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings_.sync();
}

}  // namespace tembrix::platform
