#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tembrix::batch {

// The loudness gain xwmaconv reports in a note line ("... gain +2.10 dB"), in dB.
std::optional<double> loudnessGainIn(const std::string& note);

// Takes the loudness note out of a file's notes, which the summary sums up instead, and gives
// its gain.
std::optional<double> takeLoudnessGain(std::vector<std::string>& notes);

}  // namespace tembrix::batch
