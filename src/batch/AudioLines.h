#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/FoundFiles.h"

namespace tembrix::batch {

// What the audio commands learn about the inputs of a run before starting any: which inputs
// share a folder and base name (neither is converted, so nothing silently wins), and which
// LIP file goes with each: the same base name with ".lip" in any letter case, the exact base
// name first. Both lists come from searches of the same folder.
class AudioLines {
  public:
    AudioLines(const platform::FoundFiles& inputs, platform::FoundFiles lipFiles);

    // Another input with the same folder and base name, letter case aside.
    std::optional<std::size_t> namesake(std::size_t index) const { return namesakes_[index]; }
    std::optional<std::filesystem::path> lipFor(std::size_t index) const;

  private:
    platform::FoundFiles lipFiles_;
    std::vector<std::optional<std::size_t>> namesakes_;
    std::vector<std::optional<std::size_t>> lips_;  // index in lipFiles_
};

}  // namespace tembrix::batch
