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

// What xwmaconv reports in a note line of a line whose silences it trimmed to a pad
// ("... trimmed to 0.250 s; -2.750 s"): the change of the line's length, in seconds, negative
// where silence was cut.
std::optional<double> trimChangeIn(const std::string& note);
std::optional<double> takeTrimChange(std::vector<std::string>& notes);

// What xwmaconv reports in a note line of a line it limited ("limiter lowered the peaks by up
// to 3.10 dB; true peak -1.20 dBTP").
struct LimiterChange {
    double reduction;  // dB the highest peak was lowered by
    double truePeak;   // dBTP, of the decoded output
};

std::optional<LimiterChange> limiterChangeIn(const std::string& note);
std::optional<LimiterChange> takeLimiterChange(std::vector<std::string>& notes);

}  // namespace tembrix::batch
