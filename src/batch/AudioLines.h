#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/SourceRank.h"
#include "platform/FoundFiles.h"

namespace tembrix::batch {

// What the audio commands learn about the inputs of a run before starting any: which input
// makes each line, and which LIP file goes with it. Inputs that share a folder and base name
// (letter case aside) are one line, made from its best source by `rankOf` (see SourceRank):
// the others are left aside for it, and only two of the same best rank clash, so that neither
// is converted and nothing silently wins. A command's own outputs, xWMA, thus never block it.
// A line's LIP file has the same base name with ".lip" in any letter case; two LIP files
// whose names differ only in letter case clash, and the line takes neither. Both lists come
// from searches of the same folder.
class AudioLines {
  public:
    AudioLines(const platform::FoundFiles& inputs, platform::FoundFiles lipFiles,
               const std::function<SourceRank(std::size_t index)>& rankOf);

    // Another input of the same rank that the line's best source shares its name with.
    std::optional<std::size_t> clashesWith(std::size_t index) const { return clashes_[index]; }
    // The better source that makes the line instead of this input.
    std::optional<std::size_t> leftAsideFor(std::size_t index) const { return betters_[index]; }
    std::optional<std::filesystem::path> lipFor(std::size_t index) const;
    // The two LIP files of the line's name that differ only in letter case, if there are.
    std::optional<std::pair<std::filesystem::path, std::filesystem::path>> lipClash(
        std::size_t index) const {
        return lipClashes_[index];
    }

  private:
    void chooseSource(const std::vector<std::size_t>& indices,
                      const std::function<SourceRank(std::size_t index)>& rankOf);

    platform::FoundFiles lipFiles_;
    std::vector<std::optional<std::size_t>> clashes_;
    std::vector<std::optional<std::size_t>> betters_;
    std::vector<std::optional<std::size_t>> lips_;  // index in lipFiles_
    std::vector<std::optional<std::pair<std::filesystem::path, std::filesystem::path>>> lipClashes_;
};

// Why a line with two LIP files that differ only in letter case is not made, in the user's
// language, naming both as the summary shows paths under `folder`.
std::string lipClashReason(const std::pair<std::filesystem::path, std::filesystem::path>& lips,
                           const std::filesystem::path& folder);

// The LIP files the lines of `folder` (and its sub-folders, where included) can take; a search
// that fails leaves every line without one, which the summary names.
platform::FoundFiles lipFilesFor(const std::filesystem::path& folder, bool includeSubfolders,
                                 const std::function<bool()>& stop);

}  // namespace tembrix::batch
