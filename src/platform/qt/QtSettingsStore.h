#pragma once

#include <QSettings>

#include "platform/SettingsStore.h"

namespace tembrix::platform {

// The user's settings under the application's settings key, in the desktop's usual place
// (on Linux a file under $XDG_CONFIG_HOME).
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();

    std::optional<std::string> value(const std::string& key) const override;
    void setValue(const std::string& key, const std::string& value) override;

  private:
    QSettings settings_;
};

}  // namespace tembrix::platform
