#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "batch/BatchPool.h"
#include "batch/FolderBatchCommand.h"
#include "checkreport/FileReport.h"
#include "platform/DirectorySearch.h"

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
    bool limit = false;                   // the limiter let the lines reach it
    std::optional<int> trimPad{};         // ms, where the audio lines' silences were trimmed
    // What the check found in each file, in search order; empty for the other commands.
    std::vector<checkreport::FileReport> reports{};
    bool ended = false;     // the run stopped before its files: no tool, no folder, no search
    bool declined = false;  // the user said no to the deletion
};

}  // namespace tembrix::batch
