#pragma once

#include "batch/FolderBatchCommand.h"
#include "platform/UserInterface.h"

namespace tembrix::batch {

// Runs one command over the folder the user picks: writes the command's tool, searches the
// folder for the command's extension, applies the per-file action to every entry with a
// bounded pool, removes the tool, and reports the outcome through `ui`.
void RunFolderBatch(const FolderBatchCommand& command, platform::UserInterface& ui);

}  // namespace tembrix::batch
