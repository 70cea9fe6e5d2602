#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "batch/FolderBatchCommand.h"
#include "batch/ToolPayload.h"
#include "platform/RemovalOnSignal.h"

namespace tembrix::batch {

// A command's tool written out for one run under a name of its own, removed again when the
// run ends, also when the program is ended by a signal it can catch. It goes hidden into the
// program directory, or, where that cannot be written (an installed program) or others may
// write to it, into a private directory of the user's that is removed with it. Tool files
// and private directories that ended processes left behind are removed on the way.
class ExtractedTool {
  public:
    // Writes the tool; on failure `error` holds a message for the user and the result is
    // empty.
    static std::optional<ExtractedTool> extract(const ToolPayload& payload,
                                                const std::filesystem::path& programDirectory,
                                                const PayloadSource& source, std::string& error);

    ExtractedTool(ExtractedTool&& other) noexcept;
    ExtractedTool& operator=(ExtractedTool&&) = delete;
    ExtractedTool(const ExtractedTool&) = delete;
    ExtractedTool& operator=(const ExtractedTool&) = delete;
    ~ExtractedTool();

    const std::filesystem::path& path() const { return path_; }

  private:
    ExtractedTool(std::filesystem::path path, std::filesystem::path privateDirectory);

    std::filesystem::path path_;
    std::filesystem::path privateDirectory_;
    platform::RemovalOnSignal removalOnSignal_;
};

}  // namespace tembrix::batch
