#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/ToolArguments.h"
#include "batch/ToolNotes.h"

namespace tembrix::batch {

// What became of one file: empty `error` on success, else the reason.
struct FileOutcome {
    std::string error;
    bool stopped = false;  // the tool was ended early on request; the file counts as not done
    std::vector<std::string> notes{};          // the tool's notices, such as a resampling, in order
    bool packedWithoutLip = false;             // a line packed with an empty LIP block
    std::optional<LoudnessChange> loudness{};  // how a line was brought to the loudness
    std::vector<std::filesystem::path> replaced{};  // earlier outputs the new ones replaced
    bool left = false;  // a delete kept the entry (read-only or a folder); `error` says why
    bool failed() const { return !error.empty(); }
};

// Starts the tool on one file with the program directory as working directory, waits for
// it, and turns a failed start or a non-zero exit into a reason: the tool's own error line
// where it wrote one, else how it ended. The tool's notices go with the outcome either way.
// Once `stopRequested` says yes, the tool is ended and the outcome says it was stopped. What a
// tool that succeeded printed goes to `output`, where given.
FileOutcome LaunchTool(const std::filesystem::path& tool, const ToolArguments& arguments,
                       const std::filesystem::path& programDirectory,
                       const std::function<bool()>& stopRequested = {},
                       std::string* output = nullptr);

}  // namespace tembrix::batch
