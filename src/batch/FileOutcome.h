#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "batch/ToolNotes.h"

namespace tembrix::batch {

// What became of one file: empty `error` on success, else the reason.
struct FileOutcome {
    std::string error;
    bool stopped = false;  // the tool was ended early on request; the file counts as not done
    std::vector<std::string> notes{};          // the tool's notices, such as a resampling, in order
    bool packedWithoutLip = false;             // a line packed with an empty LIP block
    std::optional<LoudnessChange> loudness{};  // how a line was brought to the loudness
    std::optional<double> trimChange{};        // s, how trimming changed a line's length
    std::optional<LimiterChange> limiter{};    // what the limiter did to a line
    std::vector<std::filesystem::path> replaced{};  // earlier outputs the new ones replaced
    bool left = false;  // a delete kept the entry (read-only or a folder); `error` says why
    bool failed() const { return !error.empty(); }
};

}  // namespace tembrix::batch
