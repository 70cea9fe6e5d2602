/*
 * Keeps the dialog's choices as text in the settings store and checks them on reading, so that a
 * missing or unusable value turns into an empty path, false or the default rate.
 */
#include "UserChoices.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tembrix::batch {
namespace {

constexpr const char* kLastFolderKey = "lastFolder";
constexpr const char* kIncludeSubfoldersKey = "includeSubfolders";
constexpr const char* kBitRateKey = "wavToXwmBitRate";

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    // A relative path is refused because its meaning would change with the working directory. The
    // error code keeps a path that cannot be examined from throwing; it counts as no folder.
    return path.is_absolute() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path UserChoices::promptFolder() const {
    const auto last = settings_.value(kLastFolderKey);
    return last && isFolder(*last) ? std::filesystem::path(*last) : std::filesystem::path();
}

void UserChoices::setLastFolder(const std::filesystem::path& folder) {
    settings_.setValue(kLastFolderKey, folder.string());
}

bool UserChoices::includeSubfolders() const {
    // A missing value compares unequal to any text, so only an exact "true" turns the search of
    // sub-folders on.
    return settings_.value(kIncludeSubfoldersKey) == "true";
}

void UserChoices::setIncludeSubfolders(bool include) {
    settings_.setValue(kIncludeSubfoldersKey, include ? "true" : "false");
}

int UserChoices::bitRate() const {
    const auto stored = settings_.value(kBitRateKey);
    // Missing or non-numeric text becomes 0, which is not in the list and so leads to the default.
    const int rate = stored ? std::atoi(stored->c_str()) : 0;
    const bool valid = std::find(kBitRates.begin(), kBitRates.end(), rate) != kBitRates.end();
    return valid ? rate : kDefaultBitRate;
}

void UserChoices::setBitRate(int bitRate) {
    settings_.setValue(kBitRateKey, std::to_string(bitRate));
}

}  // namespace tembrix::batch
