#include "ToolNotes.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tembrix::batch {
namespace {

// The number after `label` and before `unit`, as the tool writes it ("+2.10").
std::optional<double> numberAfter(std::string_view text, std::string_view label,
                                  std::string_view unit) {
    const auto at = text.rfind(label);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(at + label.size());
    if (rest.starts_with('+')) rest.remove_prefix(1);
    // Not strtod: the program's locale may write numbers with a decimal comma.
    double value = 0;
    const auto [end, status] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (status != std::errc{} ||
        !std::string_view(end, rest.data() + rest.size()).starts_with(unit))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<LoudnessChange> loudnessChangeIn(const std::string& note) {
    const auto measured = numberAfter(note, ": loudness ", " LUFS; ");
    const auto gain = numberAfter(note, "; gain ", " dB");
    if (!measured || !gain) return std::nullopt;
    return LoudnessChange{*measured, *gain};
}

std::optional<LoudnessChange> takeLoudnessChange(std::vector<std::string>& notes) {
    const auto note = std::ranges::find_if(
        notes, [](const std::string& n) { return loudnessChangeIn(n).has_value(); });
    if (note == notes.end()) return std::nullopt;
    const auto change = loudnessChangeIn(*note);
    notes.erase(note);
    return change;
}

}  // namespace tembrix::batch
