#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "batch/FolderBatchCommand.h"
#include "batch/ToolPayload.h"
#include "batch/ToolProcesses.h"
#include "platform/RemovalOnSignal.h"

namespace tembrix::batch {

// A command's tool for one run, written out under a name of its own only once a file needs
// it, removed again when the run ends, also when the program is ended by a signal it can
// catch. It goes hidden into the program directory, or, where that cannot be written (an
// installed program) or others may write to it, into a private directory of the user's that
// is removed with it. Tool files and private directories that ended processes left behind
// are removed on the way. The processes the tool runs in end before it is removed.
class ExtractedTool {
  public:
    // Writes nothing yet.
    ExtractedTool(const ToolPayload& payload, std::filesystem::path programDirectory,
                  PayloadSource source);
    ExtractedTool(const ExtractedTool&) = delete;
    ExtractedTool& operator=(const ExtractedTool&) = delete;
    ~ExtractedTool();

    // Writes the tool unless it is written; on failure `error` holds a message for the user,
    // nothing is left behind, and the result is false.
    bool write(std::string& error);
    // The written tool; empty until it is written.
    const std::filesystem::path& path() const { return path_; }
    // Where the run's workers start it; shared by them.
    ToolProcesses& processes() const { return processes_; }

  private:
    const ToolPayload& payload_;
    std::filesystem::path programDirectory_;
    PayloadSource source_;
    std::filesystem::path path_;
    std::filesystem::path privateDirectory_;
    std::optional<platform::RemovalOnSignal> removalOnSignal_;
    mutable ToolProcesses processes_;
};

}  // namespace tembrix::batch
