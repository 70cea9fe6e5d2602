#pragma once

#include <filesystem>
#include <string>

#include "batch/FolderBatchCommand.h"

namespace tembrix::batch {

// The hidden name of the tool file of one run: the payload's hidden name, this process's id
// and the number of the run within the process, so that neither two copies of the program
// nor two runs of one copy ever share a tool file.
std::string toolFileNameForRun(const ToolPayload& payload);

// Removes the tool files of this payload in `directory` that runs of processes no longer
// running left behind (a crash, SIGKILL).
void removeStaleToolFiles(const ToolPayload& payload, const std::filesystem::path& directory);

}  // namespace tembrix::batch
