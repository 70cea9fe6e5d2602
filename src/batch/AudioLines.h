#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "batch/SourceRank.h"
#include "platform/FoundFiles.h"

namespace tembrix::batch {

// What the audio commands learn about the inputs of a run before starting any: which input
// makes each line, and which LIP file goes with it. Inputs that share a folder and base name
// (letter case aside) are one line, made from its best source by `rankOf` (see SourceRank):
// the others are left aside for it, and only two of the same best rank clash, so that neither
// is converted and nothing silently wins. A command's own outputs, xWMA, thus never block it.
// A line's LIP file has the same base name with ".lip" in any letter case, the exact base name
// first. Both lists come from searches of the same folder.
class AudioLines {
  public:
    AudioLines(const platform::FoundFiles& inputs, platform::FoundFiles lipFiles,
               const std::function<SourceRank(std::size_t index)>& rankOf);

    // Another input of the same rank that the line's best source shares its name with.
    std::optional<std::size_t> clashesWith(std::size_t index) const { return clashes_[index]; }
    // The better source that makes the line instead of this input.
    std::optional<std::size_t> leftAsideFor(std::size_t index) const { return betters_[index]; }
    std::optional<std::filesystem::path> lipFor(std::size_t index) const;

  private:
    void chooseSource(const std::vector<std::size_t>& indices,
                      const std::function<SourceRank(std::size_t index)>& rankOf);

    platform::FoundFiles lipFiles_;
    std::vector<std::optional<std::size_t>> clashes_;
    std::vector<std::optional<std::size_t>> betters_;
    std::vector<std::optional<std::size_t>> lips_;  // index in lipFiles_
};

}  // namespace tembrix::batch
