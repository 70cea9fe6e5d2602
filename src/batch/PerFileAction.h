#pragma once

#include <filesystem>
#include <string>

#include "batch/FolderBatchCommand.h"
#include "batch/ToolArguments.h"

namespace tembrix::batch {

// The entry path with its last three bytes replaced by `extension` (three lower-case
// letters): "line1.XWM" with "wav" gives "line1.wav".
std::string derivedPath(const std::string& entryPath, const char* extension);

// The tool arguments of a tool command's per-file action on entry F; `bitRate` is what WAV to
// XWM encodes at.
ToolArguments toolArgumentsFor(PerFileAction action, const std::string& entryPath,
                               int bitRate = 32000);

}  // namespace tembrix::batch
