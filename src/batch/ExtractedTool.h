#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "batch/FolderBatchCommand.h"

namespace tembrix::batch {

// A command's tool written out for one run, removed again when the run ends. It goes
// hidden into the program directory, or, where that cannot be written (an installed
// program), into a private directory of the user's that is removed with it.
class ExtractedTool {
  public:
    // Writes the tool; on failure `error` holds a message for the user and the result is
    // empty.
    static std::optional<ExtractedTool> extract(const ToolPayload& payload,
                                                const std::filesystem::path& programDirectory,
                                                std::string& error);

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
};

}  // namespace tembrix::batch
