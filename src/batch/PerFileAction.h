#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// The files a tool command's per-file action writes for entry F, as its arguments name them;
// none for the check and the deletes.
std::vector<std::string> outputPathsFor(PerFileAction action, const std::string& entryPath);
// Whether the tool names its outputs after its input rather than taking them as arguments.
bool outputsFollowInput(PerFileAction action);

// What an audio command passes to its tool for one input besides the paths.
struct AudioOptions {
    int bitRate = 32000;
    bool mono = true;
    std::optional<int> loudnessTarget{};  // LUFS, when lines are brought to one loudness
    std::optional<std::string> lip{};     // the LIP file packed with the line
};

// The entry path with its extension (whatever its length) replaced by `extension`, such as
// "fuz": "line1.flac" gives "line1.fuz".
std::string withExtension(const std::string& entryPath, const char* extension);

// The tool arguments of an audio command (AudioToFuz or AudioToXwm) on entry F.
ToolArguments audioArgumentsFor(PerFileAction action, const std::string& entryPath,
                                const AudioOptions& options);

}  // namespace tembrix::batch
