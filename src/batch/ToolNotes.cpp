/*
 * Reads numbers out of the tool's note lines by the fixed words around them. Each parsing function
 * takes one note and gives nothing unless every part it looks for is there. Its taking counterpart
 * finds the first such note in a file's list, removes it and returns what it said, leaving the
 * other notes in order.
 */
#include "ToolNotes.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tembrix::batch {
namespace {

// The number after `label` and before `unit`, as the tool writes it ("+2.10").
std::optional<double> numberAfter(std::string_view text, std::string_view label,
                                  std::string_view unit) {
    // The last occurrence counts, so the same words earlier in the line, as in a file's name, do
    // not mislead.
    const auto at = text.rfind(label);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(at + label.size());
    // from_chars reads a minus sign but rejects a plus.
    if (rest.starts_with('+')) rest.remove_prefix(1);
    // Not strtod: the program's locale may write numbers with a decimal comma.
    double value = 0;
    const auto [end, status] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (status != std::errc{} ||
        !std::string_view(end, rest.data() + rest.size()).starts_with(unit))
        return std::nullopt;
    return value;
}

// Takes the first note that `read` reads out of `notes`, which the summary sums up instead.
template <typename Read>
auto taken(std::vector<std::string>& notes, Read read) -> decltype(read(notes.front())) {
    const auto note =
        std::ranges::find_if(notes, [&](const std::string& n) { return read(n).has_value(); });
    // An empty list ends here too; the front() in the return type is never evaluated.
    if (note == notes.end()) return std::nullopt;
    // Read before the erase, which destroys the string that note points to.
    const auto value = read(*note);
    notes.erase(note);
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
    return taken(notes, loudnessChangeIn);
}

std::optional<double> trimChangeIn(const std::string& note) {
    if (note.find("; trimmed to ") == std::string::npos) return std::nullopt;
    // In "trimmed to 0.250 s; -2.750 s" the last " s; " stands before the length change, so the
    // result is -2.75.
    return numberAfter(note, " s; ", " s");
}

std::optional<double> takeTrimChange(std::vector<std::string>& notes) {
    return taken(notes, trimChangeIn);
}

std::optional<LimiterChange> limiterChangeIn(const std::string& note) {
    const auto reduction = numberAfter(note, ": limiter lowered the peaks by up to ", " dB; ");
    const auto truePeak = numberAfter(note, "; true peak ", " dBTP");
    if (!reduction || !truePeak) return std::nullopt;
    return LimiterChange{*reduction, *truePeak};
}

std::optional<LimiterChange> takeLimiterChange(std::vector<std::string>& notes) {
    return taken(notes, limiterChangeIn);
}

}  // namespace tembrix::batch
