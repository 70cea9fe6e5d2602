#include "ToolNotes.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tembrix::batch {

std::optional<double> loudnessGainIn(const std::string& note) {
    constexpr std::string_view kGain = "; gain ";
    const auto at = note.rfind(kGain);
    if (at == std::string::npos) return std::nullopt;
    std::string_view rest = std::string_view(note).substr(at + kGain.size());
    if (rest.starts_with('+')) rest.remove_prefix(1);
    // Not strtod: the program's locale may write numbers with a decimal comma.
    double gain = 0;
    const auto [end, status] = std::from_chars(rest.data(), rest.data() + rest.size(), gain);
    if (status != std::errc{} ||
        !std::string_view(end, rest.data() + rest.size()).starts_with(" dB"))
        return std::nullopt;
    return gain;
}

std::optional<double> takeLoudnessGain(std::vector<std::string>& notes) {
    const auto note = std::find_if(notes.begin(), notes.end(),
                                   [](const std::string& n) { return loudnessGainIn(n).has_value(); });
    if (note == notes.end()) return std::nullopt;
    const auto gain = loudnessGainIn(*note);
    notes.erase(note);
    return gain;
}

}  // namespace tembrix::batch
