#pragma once

#include <filesystem>

#include "batch/FolderBatchCommand.h"
#include "batch/ToolPayload.h"
#include "platform/UserInterface.h"

namespace tembrix::batch {

// Where a run writes its tool, how many tool processes it runs at once, and where the tools'
// bytes come from.
struct BatchEnvironment {
    std::filesystem::path programDirectory;
    unsigned maxProcesses = 1;
    PayloadSource payloads = platform::findToolPayload;
};

// The program directory and one process per processor core.
BatchEnvironment defaultBatchEnvironment();

// Runs one command over the folder the user picks: writes the command's tool, searches the
// folder for the command's extension, applies the per-file action to every entry with a
// bounded pool, removes the tool, and reports the outcome through `ui`. A tool is started
// only for regular files; other entries are reported as failed. Cancelling ends the tools
// still running.
void RunFolderBatch(const FolderBatchCommand& command, platform::UserInterface& ui);
void RunFolderBatch(const FolderBatchCommand& command, platform::UserInterface& ui,
                    const BatchEnvironment& environment);

}  // namespace tembrix::batch
