#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/RunFacts.h"
#include "platform/DirectorySearch.h"
#include "platform/UserInterface.h"

namespace tembrix::batch {

// One line of a run's details about one entry.
struct DetailLine {
    std::size_t index;  // the entry's position in the search order
    std::string text;
};

// What a kind of work adds to the closing message of a run that found files: lines after the
// counts (each starting with a line break), lines of the details after the failures, and,
// where it did nothing, an opening that stands instead of the completion text and the counts.
struct SummaryPart {
    std::string opening{};
    std::string lines{};
    std::vector<DetailLine> details{};
};

// The message at the end of a run: the command's completion text (the cancel text for a
// cancelled run) with how many files were found, done, failed and not started, then what the
// kind of work adds, the sub-folders that could not be read, the earlier files the outputs
// replaced and where they went, and how many files the tools noted something about. When
// nothing matched it says only that, with the counts: which files and folder were searched
// and how many matches sub-folders hold. Failures make it a warning, with every failed file
// and its reason in the details; the counts then come first, followed by a line saying the run
// finished with failures in place of the completion text. The details list, after the
// failures, what the kind of work adds, every earlier file replaced, and the tools' notices
// about single files, so they can be read, copied and saved the same way.
platform::Message batchSummary(const RunFacts& facts, const SummaryPart& part = {});

// How many sub-folders could not be read, whose files the run left out; and the line of the
// details that names one of them with the reason.
std::string unreadableFoldersLine(const RunFacts& facts);
std::string unreadableFolderLine(const RunFacts& facts, const platform::UnreadableFolder& folder);

// The entry's path as the user reads it: relative to the chosen folder; in double quotes with
// its control characters written out ("a\nb.wav") where it holds any, so that it takes one line.
std::string shownPath(const std::filesystem::path& entry, const std::filesystem::path& folder);

// `text` with its control characters (C0, DEL, C1, the line and paragraph separators) written
// out as \n, \x01, \u0085 and the like, so that it takes one line.
std::string withControlsEscaped(std::string_view text);

}  // namespace tembrix::batch
