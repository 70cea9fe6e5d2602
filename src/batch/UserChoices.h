#pragma once

#include <array>
#include <filesystem>

#include "platform/SettingsStore.h"

namespace tembrix::batch {

// What the user chose in the dialog and what a run remembers for the next one, kept in the
// user's settings.
class UserChoices {
  public:
    static constexpr std::array<int, 7> kBitRates{20000, 32000,  48000, 64000,
                                                  96000, 160000, 192000};
    static constexpr int kDefaultBitRate = 32000;

    explicit UserChoices(platform::SettingsStore& settings) : settings_(settings) {}

    // Where the folder prompt opens: the last folder chosen while it still exists; empty
    // before the first choice, for the prompt to open in the home folder.
    std::filesystem::path promptFolder() const;
    void setLastFolder(const std::filesystem::path& folder);

    bool includeSubfolders() const;
    void setIncludeSubfolders(bool include);

    // The encoding bit rate of WAV to XWM; a stored value that is not one of `kBitRates`
    // gives the default.
    int bitRate() const;
    void setBitRate(int bitRate);

  private:
    platform::SettingsStore& settings_;
};

}  // namespace tembrix::batch
