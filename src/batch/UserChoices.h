#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/SettingsStore.h"

namespace tembrix::batch {

// What the user chose in the dialog and what a run remembers for the next one, kept in the
// user's settings.
class UserChoices {
  public:
    static constexpr std::array<int, 7> kBitRates{20000, 32000,  48000, 64000,
                                                  96000, 160000, 192000};
    static constexpr int kDefaultBitRate = 32000;
    static constexpr std::array<int, 3> kLoudnessTargets{-23, -18, -16};  // LUFS
    static constexpr int kDefaultLoudnessTarget = -23;
    static constexpr std::array<int, 3> kTrimPads{100, 250, 500};  // ms
    static constexpr int kDefaultTrimPad = 250;

    explicit UserChoices(platform::SettingsStore& settings) : settings_(settings) {}

    // Where the folder prompt opens: the last folder chosen while it still exists; empty
    // before the first choice, for the prompt to open in the home folder.
    std::filesystem::path promptFolder() const;
    void setLastFolder(const std::filesystem::path& folder);

    bool includeSubfolders() const;
    void setIncludeSubfolders(bool include);

    // The bit rate every command that encodes writes at; a stored value that is not one of
    // `kBitRates` gives the default.
    int bitRate() const;
    void setBitRate(int bitRate);

    // The voice options of the audio commands: mixing to one channel (on unless turned off),
    // and bringing every line to one loudness (off unless turned on) of `kLoudnessTargets`.
    bool mono() const;
    void setMono(bool mono);
    bool evenLoudness() const;
    void setEvenLoudness(bool even);
    int loudnessTarget() const;
    void setLoudnessTarget(int lufs);
    // The later voice options, each off unless turned on: a limiter that lets even loudness
    // reach its target, the leading and trailing silence trimmed to a pad of `kTrimPads`, and
    // background noise reduced.
    bool limitPeaks() const;
    void setLimitPeaks(bool limit);
    bool trimSilence() const;
    void setTrimSilence(bool trim);
    int trimPad() const;  // ms
    void setTrimPad(int ms);
    bool reduceNoise() const;
    void setReduceNoise(bool reduce);

  private:
    platform::SettingsStore& settings_;
};

// A pad of `ms` milliseconds in seconds, as the tool reads and the lists show it ("0.25"),
// with a decimal point whatever the locale.
std::string padSeconds(int ms);

}  // namespace tembrix::batch
