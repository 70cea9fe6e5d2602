#pragma once

#include <filesystem>

#include "batch/BatchSummary.h"
#include "batch/FolderBatchCommand.h"
#include "batch/ToolPayload.h"
#include "platform/FileTrash.h"
#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

namespace tembrix::batch {

// Where a run writes its tool, how many tool processes it runs at once, where the tools'
// bytes come from, where it finds the user's choices and where deleted files go.
struct BatchEnvironment {
    std::filesystem::path programDirectory;
    unsigned maxProcesses = 1;
    PayloadSource payloads = platform::findToolPayload;
    platform::SettingsStore* settings = nullptr;  // none: the defaults, nothing remembered
    platform::FileTrash* trash = nullptr;         // none: deleted files are gone for good
};

// The program directory and one process per processor core.
BatchEnvironment defaultBatchEnvironment();

// Runs one command over `folder`, or over the folder the user picks when `folder` is empty:
// searches the folder (and its sub-folders when the user chose so) for the command's
// extension, asks before deleting unless none of the matches may go, writes the command's
// tool once there are entries for it, applies the per-file action to every entry with a
// bounded pool, removes the tool, and reports the outcome through `ui`. A tool
// is started only for regular files; other entries are reported as failed. Cancelling ends
// the tools still running. Returns what the closing message reported, for a caller that
// reports it in its own way as well.
RunFacts RunFolderBatch(const FolderBatchCommand& command, platform::UserInterface& ui,
                        const BatchEnvironment& environment, std::filesystem::path folder = {});

}  // namespace tembrix::batch
