#pragma once

#include "platform/SettingsStore.h"

namespace tembrix::platform {

// The user's settings as text values under HKEY_CURRENT_USER\Software\Tembrix.
class RegistrySettingsStore : public SettingsStore {
  public:
    std::optional<std::string> value(const std::string& key) const override;
    void setValue(const std::string& key, const std::string& value) override;
};

}  // namespace tembrix::platform
