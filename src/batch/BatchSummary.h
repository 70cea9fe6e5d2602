#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/BatchPool.h"
#include "batch/FolderBatchCommand.h"
#include "checkreport/FileReport.h"
#include "platform/DirectorySearch.h"
#include "platform/UserInterface.h"

namespace tembrix::batch {

// What the closing message of a run reports.
struct RunFacts {
    const FolderBatchCommand& command;
    std::filesystem::path folder;
    bool includeSubfolders = false;
    platform::FoundFiles entries{};                               // in search order
    std::vector<platform::UnreadableFolder> unreadableFolders{};  // sub-folders left out
    PoolResult result{};
    std::size_t inSubfolders = 0;         // matches in sub-folders that were left out of the search
    bool toTrash = false;                 // deleted or replaced files went to the trash
    std::size_t replacing = 0;            // entries whose outputs replace files for good, as asked
    std::optional<int> loudnessTarget{};  // LUFS, where audio lines were brought to it
    // What the check found in each file, in search order; empty for the other commands.
    std::vector<checkreport::FileReport> reports{};
    bool ended = false;     // the run stopped before its files: no tool, no folder, no search
    bool declined = false;  // the user said no to the deletion
};

// The message at the end of a run: the command's completion text (the cancel text for a
// cancelled run) with how many files were found, done, failed and not started; for a delete,
// whether they went to the trash or for good, and how many read-only files and folders it
// left (listed in the details, with no warning; when it could delete none, it says only
// that). When nothing matched it says only that, with the counts: which files and folder
// were searched and how many matches sub-folders hold. Failures make it a warning,
// with every failed file and its reason in the details; the counts then come first, followed
// by a line saying the run finished with failures in place of the completion text. The
// tools' notices about single files (a resampling, say) are counted in the text and listed
// in the details after the failures, so they can be read, copied and saved the same way.
platform::Message batchSummary(const RunFacts& facts);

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
