#pragma once

#include <map>

#include "platform/SettingsStore.h"

namespace tembrix::platform {

// Settings that live only as long as the object: a run without the user's settings starts
// from the defaults and remembers nothing.
class MemorySettingsStore : public SettingsStore {
  public:
    std::optional<std::string> value(const std::string& key) const override {
        const auto found = values_.find(key);
        if (found == values_.end()) return std::nullopt;
        return found->second;
    }
    void setValue(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace tembrix::platform
