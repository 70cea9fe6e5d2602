/*
 * Keeps each choice as text under its own key in the settings store and turns it back into a typed
 * value when asked. Nothing is cached here, so a getter goes by what the store returns at that
 * moment. Setters write what they are given without checking it; the getters check, and give a
 * default or an empty path where the stored text is missing or does not fit.
 */
#include "UserChoices.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

// Saved values are found by these exact strings: under a changed key the getter no longer finds
// the old value and gives its default.
constexpr const char* kLastFolderKey = "lastFolder";
constexpr const char* kIncludeSubfoldersKey = "includeSubfolders";
constexpr const char* kBitRateKey = "wavToXwmBitRate";
constexpr const char* kMonoKey = "audioMono";
constexpr const char* kEvenLoudnessKey = "audioEvenLoudness";
constexpr const char* kLoudnessTargetKey = "audioLoudnessTarget";
constexpr const char* kLimitPeaksKey = "audioLimitPeaks";
constexpr const char* kTrimSilenceKey = "audioTrimSilence";
constexpr const char* kTrimPadKey = "audioTrimPad";
constexpr const char* kReduceNoiseKey = "audioReduceNoise";

// Missing or non-numeric text becomes 0, which none of the lists passed here holds, so it ends at
// `fallback` like any unlisted number. With `kBitRates`, "48000" gives 48000 and "44100" gives the
// default 32000.
template <std::size_t N>
int storedChoice(const platform::SettingsStore& settings, const char* key,
                 const std::array<int, N>& choices, int fallback) {
    const auto stored = settings.value(key);
    const int value = stored ? std::atoi(stored->c_str()) : 0;
    const bool valid = std::find(choices.begin(), choices.end(), value) != choices.end();
    return valid ? value : fallback;
}

// A remembered tick: "true" or "false" as stored, `fallback` for anything else or nothing.
bool storedFlag(const platform::SettingsStore& settings, const char* key, bool fallback) {
    const auto stored = settings.value(key);
    // An optional without a value equals no string, so a missing key passes both tests and reaches
    // `fallback`.
    if (stored == "true") return true;
    if (stored == "false") return false;
    return fallback;
}

void storeFlag(platform::SettingsStore& settings, const char* key, bool value) {
    settings.setValue(key, value ? "true" : "false");
}

// A relative path is turned down, as its meaning would depend on the current directory. Passing
// `error` makes a folder that cannot be looked at count as none instead of throwing.
bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return path.is_absolute() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path UserChoices::promptFolder() const {
    const auto last = settings_.value(kLastFolderKey);
    if (!last) return {};
    const auto folder = platform::pathFromUtf8(*last);
    // A folder that is missing now stays in the settings, so it is offered again once it is back.
    return isFolder(folder) ? folder : std::filesystem::path();
}

void UserChoices::setLastFolder(const std::filesystem::path& folder) {
    settings_.setValue(kLastFolderKey, platform::utf8FromPath(folder));
}

bool UserChoices::includeSubfolders() const {
    return storedFlag(settings_, kIncludeSubfoldersKey, false);
}

void UserChoices::setIncludeSubfolders(bool include) {
    storeFlag(settings_, kIncludeSubfoldersKey, include);
}

int UserChoices::bitRate() const {
    return storedChoice(settings_, kBitRateKey, kBitRates, kDefaultBitRate);
}

void UserChoices::setBitRate(int bitRate) {
    settings_.setValue(kBitRateKey, std::to_string(bitRate));
}

bool UserChoices::mono() const {
    return storedFlag(settings_, kMonoKey, true);
}

void UserChoices::setMono(bool mono) {
    storeFlag(settings_, kMonoKey, mono);
}

bool UserChoices::evenLoudness() const {
    return storedFlag(settings_, kEvenLoudnessKey, false);
}

void UserChoices::setEvenLoudness(bool even) {
    storeFlag(settings_, kEvenLoudnessKey, even);
}

int UserChoices::loudnessTarget() const {
    return storedChoice(settings_, kLoudnessTargetKey, kLoudnessTargets, kDefaultLoudnessTarget);
}

void UserChoices::setLoudnessTarget(int lufs) {
    settings_.setValue(kLoudnessTargetKey, std::to_string(lufs));
}

bool UserChoices::limitPeaks() const {
    return storedFlag(settings_, kLimitPeaksKey, false);
}

void UserChoices::setLimitPeaks(bool limit) {
    storeFlag(settings_, kLimitPeaksKey, limit);
}

bool UserChoices::trimSilence() const {
    return storedFlag(settings_, kTrimSilenceKey, false);
}

void UserChoices::setTrimSilence(bool trim) {
    storeFlag(settings_, kTrimSilenceKey, trim);
}

int UserChoices::trimPad() const {
    return storedChoice(settings_, kTrimPadKey, kTrimPads, kDefaultTrimPad);
}

void UserChoices::setTrimPad(int ms) {
    settings_.setValue(kTrimPadKey, std::to_string(ms));
}

bool UserChoices::reduceNoise() const {
    return storedFlag(settings_, kReduceNoiseKey, false);
}

void UserChoices::setReduceNoise(bool reduce) {
    storeFlag(settings_, kReduceNoiseKey, reduce);
}

// Expects `ms` of zero or more. Adding 1000 keeps the leading zeros of the fraction, and the first
// digit is then cut off: 50 goes "1050", "050", "05" and gives "0.05". For 1000 the fraction is
// stripped to nothing and the result is "1", without a point.
std::string padSeconds(int ms) {
    std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    const std::string whole = std::to_string(ms / 1000);
    return fraction.empty() ? whole : whole + "." + fraction;
}

}  // namespace tembrix::batch
