#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tembrix::batch {

// What xwmaconv reports in a note line of a line it brought to a loudness
// ("... loudness -22.20 LUFS; gain +6.20 dB"): the loudness it measured and the gain it gave.
struct LoudnessChange {
    double measured;  // LUFS
    double gain;      // dB
};

std::optional<LoudnessChange> loudnessChangeIn(const std::string& note);

// Takes the loudness note out of a file's notes, which the summary sums up instead, and gives
// what it says.
std::optional<LoudnessChange> takeLoudnessChange(std::vector<std::string>& notes);

}  // namespace tembrix::batch
