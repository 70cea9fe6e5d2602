#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"

namespace tembrix::platform {

// The user's settings under the application's settings key, in the desktop's usual place
// (on Linux a file under $XDG_CONFIG_HOME). They are read only from a regular file: a pipe or
// a device in its place would block the program's start, a folder would lose every choice. In
// that case the choices last until the program ends.
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();

    std::optional<std::string> value(const std::string& key) const override;
    void setValue(const std::string& key, const std::string& value) override;

    // The file the settings live in: QSettings' own place for this organisation and program.
    static QString settingsFile();

  private:
    std::unique_ptr<QSettings> settings_;  // none when the file is there but no regular file
    MemorySettingsStore forThisRun_;
};

}  // namespace tembrix::platform
