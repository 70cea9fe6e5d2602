#include "UserChoices.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

constexpr const char* kLastFolderKey = "lastFolder";
constexpr const char* kIncludeSubfoldersKey = "includeSubfolders";
constexpr const char* kBitRateKey = "wavToXwmBitRate";
constexpr const char* kMonoKey = "audioMono";
constexpr const char* kEvenLoudnessKey = "audioEvenLoudness";
constexpr const char* kLoudnessTargetKey = "audioLoudnessTarget";

template <std::size_t N>
int storedChoice(const platform::SettingsStore& settings, const char* key,
                 const std::array<int, N>& choices, int fallback) {
    const auto stored = settings.value(key);
    const int value = stored ? std::atoi(stored->c_str()) : 0;
    const bool valid = std::find(choices.begin(), choices.end(), value) != choices.end();
    return valid ? value : fallback;
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return path.is_absolute() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path UserChoices::promptFolder() const {
    const auto last = settings_.value(kLastFolderKey);
    if (!last) return {};
    const auto folder = platform::pathFromUtf8(*last);
    return isFolder(folder) ? folder : std::filesystem::path();
}

void UserChoices::setLastFolder(const std::filesystem::path& folder) {
    settings_.setValue(kLastFolderKey, platform::utf8FromPath(folder));
}

bool UserChoices::includeSubfolders() const {
    return settings_.value(kIncludeSubfoldersKey) == "true";
}

void UserChoices::setIncludeSubfolders(bool include) {
    settings_.setValue(kIncludeSubfoldersKey, include ? "true" : "false");
}

int UserChoices::bitRate() const {
    return storedChoice(settings_, kBitRateKey, kBitRates, kDefaultBitRate);
}

void UserChoices::setBitRate(int bitRate) {
    settings_.setValue(kBitRateKey, std::to_string(bitRate));
}

bool UserChoices::mono() const {
    return settings_.value(kMonoKey) != "false";
}

void UserChoices::setMono(bool mono) {
    settings_.setValue(kMonoKey, mono ? "true" : "false");
}

bool UserChoices::evenLoudness() const {
    return settings_.value(kEvenLoudnessKey) == "true";
}

void UserChoices::setEvenLoudness(bool even) {
    settings_.setValue(kEvenLoudnessKey, even ? "true" : "false");
}

int UserChoices::loudnessTarget() const {
    return storedChoice(settings_, kLoudnessTargetKey, kLoudnessTargets, kDefaultLoudnessTarget);
}

void UserChoices::setLoudnessTarget(int lufs) {
    settings_.setValue(kLoudnessTargetKey, std::to_string(lufs));
}

}  // namespace tembrix::batch
