/*
 * Turns the facts of a finished run into JSON Lines and into the process's exit status. The result
 * holds sparse lists of what happened to single files, so jsonLines first keys them by file index
 * and then walks the entries once, asking small helpers for each field's text. Lines for
 * unreadable folders come before the files and the summary comes last. Which fields appear depends
 * on the command and the options of the run, not on the single file, so the file objects of one
 * run share the same keys.
 */
#include "cli/RunReport.h"

#include <filesystem>
#include <map>

#include "batch/CheckFindings.h"
#include "batch/UserChoices.h"
#include "cli/JsonText.h"
#include "platform/Utf8Path.h"

namespace tembrix::cli {
namespace {

using batch::FileState;

// The names are part of the output that scripts read. Stopped is written as "skipped"; a state
// outside the listed cases falls through to "not-started".
const char* outcomeName(FileState state) {
    switch (state) {
        case FileState::Done:
            return "done";
        case FileState::Failed:
            return "failed";
        case FileState::Stopped:
            return "skipped";
        case FileState::NotStarted:
            break;
    }
    return "not-started";
}

// For whole numbers. Inside this unnamed namespace it hides the overload for doubles declared in
// JsonText.h, so a double must be passed to cli::jsonNumber by its qualified name; unqualified, it
// would land here and std::to_string would write 1.5 as 1.500000.
template <class Number>
std::string jsonNumber(const std::optional<Number>& value) {
    return value ? std::to_string(*value) : "null";
}

// Gives each finding both as its code, which stays fit for a script to compare, and as the text
// that findingText has for it.
std::string findings(const std::vector<std::string>& codes) {
    std::string list;
    for (const auto& code : codes) {
        list += std::string(list.empty() ? "{\"code\": " : ", {\"code\": ") + jsonString(code) +
                ", \"text\": " + jsonString(batch::findingText(code)) + "}";
    }
    return std::string("[") + list + "]";
}

std::string texts(const std::vector<std::string>& lines) {
    std::string list;
    for (const auto& line : lines) list += (list.empty() ? "" : ", ") + jsonString(line);
    return "[" + list + "]";
}

// An empty text means the fact is not known, and null keeps that apart from a real value.
std::string textOrNull(const std::string& text) {
    return text.empty() ? "null" : jsonString(text);
}

// Writes the same keys for any report. jsonLines relies on that and passes a default report for a
// file that was not checked to its end, so a reader finds the fields there too.
std::string checkFields(const checkreport::FileReport& report) {
    return std::string(", \"kind\": ") + textOrNull(report.kind) +
           ", \"codec\": " + textOrNull(report.codec) +
           ", \"sample_rate\": " + jsonNumber(report.sampleRate) +
           ", \"channels\": " + jsonNumber(report.channels) +
           ", \"bits\": " + jsonNumber(report.bits) +
           ", \"seconds\": " + cli::jsonNumber(report.seconds) +
           ", \"bit_rate\": " + jsonNumber(report.bitRate) +
           ", \"lip_bytes\": " + jsonNumber(report.lipBytes) +
           ", \"problems\": " + findings(report.problems) +
           ", \"notes\": " + findings(report.notes);
}

// Counts only files whose check was done. It walks the reports, so without reports it gives 0 and
// exitStatus can ask it for any command; `states` must be at least as long as `reports`.
std::size_t filesWithProblems(const batch::RunFacts& facts) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < facts.reports.size(); ++index) {
        if (facts.result.states[index] == FileState::Done && !facts.reports[index].problems.empty())
            ++count;
    }
    return count;
}

std::string paths(const std::vector<std::filesystem::path>& files) {
    std::string list;
    for (const auto& file : files)
        list += (list.empty() ? "" : ", ") + jsonString(platform::utf8FromPath(file));
    return "[" + list + "]";
}

// A sub-folder the search could not read, whose files are missing from the objects below it.
std::string unreadableFolderLine(const platform::UnreadableFolder& folder) {
    return "{\"folder\": " + jsonString(platform::utf8FromPath(folder.folder)) +
           ", \"outcome\": \"failed\", \"reason\": " + jsonString(folder.error.message()) + "}\n";
}

// How a line was brought to the loudness, for the audio commands that did.
std::string loudnessField(const batch::RunFacts& facts,
                          const std::map<std::size_t, batch::LoudnessChange>& loudness,
                          std::size_t index) {
    // Three cases, which the trim and limiter fields below follow as well: without the option the
    // key is absent, with the option but no change recorded for this file it is null, else it
    // holds the numbers.
    if (!facts.loudnessTarget) return {};
    const auto line = loudness.find(index);
    if (line == loudness.end()) return ", \"loudness\": null";
    return ", \"loudness\": {\"measured_lufs\": " + cli::jsonNumber(line->second.measured) +
           ", \"gain_db\": " + cli::jsonNumber(line->second.gain) +
           ", \"target_lufs\": " + std::to_string(*facts.loudnessTarget) + "}";
}

// How a trim to the pad changed a line's length, for the audio commands that trimmed.
std::string trimField(const batch::RunFacts& facts, const std::map<std::size_t, double>& trimmed,
                      std::size_t index) {
    if (!facts.trimPad) return {};
    const auto line = trimmed.find(index);
    if (line == trimmed.end()) return ", \"trim\": null";
    return ", \"trim\": {\"pad_s\": " + batch::padSeconds(*facts.trimPad) +
           ", \"length_change_s\": " + cli::jsonNumber(line->second) + "}";
}

// What the limiter did to a line, for the audio commands that limited.
std::string limiterField(const batch::RunFacts& facts,
                         const std::map<std::size_t, batch::LimiterChange>& limited,
                         std::size_t index) {
    if (!facts.limit) return {};
    const auto line = limited.find(index);
    if (line == limited.end()) return ", \"limiter\": null";
    return ", \"limiter\": {\"peak_reduction_db\": " + cli::jsonNumber(line->second.reduction) +
           ", \"true_peak_dbtp\": " + cli::jsonNumber(line->second.truePeak) + "}";
}

}  // namespace

std::string jsonLines(const batch::RunFacts& facts) {
    // Each list names only the files it concerns, by their index in the entries. With a map for
    // each, the loop below can look up one file without searching the lists again.
    std::map<std::size_t, std::string> reasons;
    for (const auto& failure : facts.result.failures) reasons[failure.index] = failure.error;
    std::map<std::size_t, std::string> kept;
    for (const auto& left : facts.result.left) kept[left.index] = left.error;
    std::map<std::size_t, batch::LoudnessChange> loudness;
    for (const auto& line : facts.result.loudness) loudness[line.index] = line.change;
    std::map<std::size_t, double> trimmed;
    for (const auto& line : facts.result.trimmed) trimmed[line.index] = line.change;
    std::map<std::size_t, batch::LimiterChange> limited;
    for (const auto& line : facts.result.limited) limited[line.index] = line.change;
    // One file can have replaced several earlier outputs, so the paths are gathered in a list for
    // each index.
    std::map<std::size_t, std::vector<std::filesystem::path>> replaced;
    for (const auto& file : facts.result.replaced) replaced[file.index].push_back(file.file);
    // Points into `facts` instead of copying the lines, which holds because `facts` outlives this
    // call.
    std::map<std::size_t, const std::vector<std::string>*> notes;
    for (const auto& file : facts.result.notes) notes[file.index] = &file.lines;
    const std::vector<std::string> none;
    std::string lines;
    // These folders are no entries: they take no index and count only in the summary's
    // "unreadable_folders".
    for (const auto& folder : facts.unreadableFolders) lines += unreadableFolderLine(folder);
    std::size_t skipped = 0;
    for (std::size_t index = 0; index < facts.entries.size(); ++index) {
        // The states may be fewer than the entries, for which a missing state reads as not
        // started.
        const FileState state =
            index < facts.result.states.size() ? facts.result.states[index] : FileState::NotStarted;
        skipped += state == FileState::Stopped ? 1 : 0;
        // A file that was left gets the outcome "left" whatever its state says, and its reason
        // goes before a failure's.
        const bool left = kept.contains(index);
        const std::string reason = left                      ? jsonString(kept[index])
                                   : reasons.contains(index) ? jsonString(reasons[index])
                                                             : "null";
        lines += std::string("{\"file\": ") +
                 jsonString(platform::utf8FromPath(facts.entries.path(index))) +
                 ", \"outcome\": " + jsonString(left ? "left" : outcomeName(state)) +
                 ", \"reason\": " + reason;
        lines += loudnessField(facts, loudness, index);
        lines += trimField(facts, trimmed, index);
        lines += limiterField(facts, limited, index);
        // Looking up with [] adds an empty list for a file that replaced nothing, which is written
        // as [] and does no harm.
        if (!facts.command.checks() && !facts.command.deletes())
            lines += ", \"replaced\": " + paths(replaced[index]);
        if (facts.command.checks()) {
            // A file marked as done in a check must have its report at the same index; for the
            // other states no report is read.
            lines += state == FileState::Done ? checkFields(facts.reports[index])
                                              : checkFields(checkreport::FileReport{});
        }
        // The check's own "notes" are its findings, so there the tools' notes go apart.
        lines += std::string(facts.command.checks() ? ", \"tool_notes\": " : ", \"notes\": ") +
                 texts(notes.contains(index) ? *notes[index] : none) + "}\n";
    }
    const auto& result = facts.result;
    // `result.done` takes in the failed and the left files but not the stopped ones, so they are
    // subtracted here. With 10 entries, done 7, 2 failures, 1 left and 1 stopped: done 4, failed
    // 2, skipped 1, not started 10 - 7 - 1 = 2, and with the one left they add up to 10. The
    // numbers are unsigned, so a `done` that did not include the failures would wrap around.
    lines += std::string("{\"found\": ") + std::to_string(facts.entries.size()) + ", \"done\": " +
             std::to_string(result.done - result.failures.size() - result.left.size()) +
             ", \"failed\": " + std::to_string(result.failures.size()) +
             ", \"skipped\": " + std::to_string(skipped) +
             ", \"not_started\": " + std::to_string(facts.entries.size() - result.done - skipped);
    if (facts.command.checks())
        lines += std::string(", \"with_problems\": ") + std::to_string(filesWithProblems(facts));
    if (!facts.command.checks()) lines += ", \"left\": " + std::to_string(result.left.size());
    // Counts replaced outputs, not files: a file that replaced two outputs adds two.
    if (!facts.command.checks() && !facts.command.deletes())
        lines += ", \"replaced\": " + std::to_string(result.replaced.size());
    lines += ", \"unreadable_folders\": " + std::to_string(facts.unreadableFolders.size());
    return lines + "}\n";
}

// The order of the tests decides when several hold: an interrupt outranks a declined deletion, and
// both outrank failures. An unreadable folder gives 1 even if all files found were done, since the
// files in it were missed.
int exitStatus(const batch::RunFacts& facts, bool interrupted) {
    if (interrupted) return 130;
    if (facts.declined) return 2;
    if (facts.ended || !facts.result.failures.empty() || !facts.unreadableFolders.empty() ||
        filesWithProblems(facts) > 0)
        return 1;
    return 0;
}

}  // namespace tembrix::cli
