#pragma once

#include <optional>
#include <string>

namespace tembrix::platform {

// The user's own settings of the program, kept across runs: one text value per key.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> value(const std::string& key) const = 0;
    virtual void setValue(const std::string& key, const std::string& value) = 0;
};

}  // namespace tembrix::platform
