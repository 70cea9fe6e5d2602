#include "AudioLines.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "batch/BatchSummary.h"
#include "batch/TextLookup.h"
#include "platform/CaseFolding.h"
#include "platform/DirectorySearch.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

using platform::FoundFiles;

constexpr std::size_t kNoFolder = std::numeric_limits<std::size_t>::max();

// A line's folder, by its number among the inputs' folders, and its base name as bytes; the
// name case-folded when `folded`. Folders are compared by number, not by their
// paths, which a deep tree would hold once for every file.
using LineKey = std::pair<std::size_t, std::string>;

LineKey lineKey(std::size_t folder, FoundFiles::Name name, bool folded) {
    std::string stem = platform::utf8FromPath(std::filesystem::path(name).stem());
    return {folder, folded ? platform::foldedCase(stem) : std::move(stem)};
}

// For every folder of `other`, the number of the same folder among those of `inputs`, or
// kNoFolder where the inputs have none. Both searched the same top folder, and a folder is
// the same where its parent is and its name matches.
std::vector<std::size_t> inputFolders(const FoundFiles& inputs, const FoundFiles& other) {
    std::map<std::pair<std::size_t, FoundFiles::Name>, std::size_t> byPlace;
    for (std::size_t folder = 1; folder < inputs.folderCount(); ++folder)
        byPlace.emplace(std::pair{inputs.parentOf(folder), inputs.folderName(folder)}, folder);
    std::vector<std::size_t> numbers(other.folderCount(), kNoFolder);
    numbers[FoundFiles::kTop] = FoundFiles::kTop;
    // A folder comes after its parent, whose number is then known.
    for (std::size_t folder = 1; folder < other.folderCount(); ++folder) {
        const auto found =
            byPlace.find(std::pair{numbers[other.parentOf(folder)], other.folderName(folder)});
        if (found != byPlace.end()) numbers[folder] = found->second;
    }
    return numbers;
}

}  // namespace

AudioLines::AudioLines(const FoundFiles& inputs, FoundFiles lipFiles,
                       const std::function<SourceRank(std::size_t index)>& rankOf)
    : lipFiles_(std::move(lipFiles)),
      clashes_(inputs.size()),
      betters_(inputs.size()),
      lips_(inputs.size()),
      lipClashes_(inputs.size()) {
    const auto inputKey = [&](std::size_t i, bool folded) {
        return lineKey(inputs.folderOf(i), inputs.name(i), folded);
    };
    std::map<LineKey, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < inputs.size(); ++i) byName[inputKey(i, true)].push_back(i);
    for (const auto& [key, indices] : byName)
        if (indices.size() > 1) chooseSource(indices, rankOf);

    const auto folders = inputFolders(inputs, lipFiles_);
    std::map<LineKey, std::vector<std::size_t>> byFoldedName;
    for (std::size_t lip = 0; lip < lipFiles_.size(); ++lip) {
        const std::size_t folder = folders[lipFiles_.folderOf(lip)];
        if (folder != kNoFolder)
            byFoldedName[lineKey(folder, lipFiles_.name(lip), true)].push_back(lip);
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto found = byFoldedName.find(inputKey(i, true));
        if (found == byFoldedName.end()) continue;
        // Two LIP files whose names differ only in letter case: which one is meant, no rule
        // can say.
        if (found->second.size() > 1)
            lipClashes_[i] = {lipFiles_.path(found->second[0]), lipFiles_.path(found->second[1])};
        else
            lips_[i] = found->second.front();
    }
}

// Among the inputs of one line, the best source makes it; two of the best rank clash.
void AudioLines::chooseSource(const std::vector<std::size_t>& indices,
                              const std::function<SourceRank(std::size_t index)>& rankOf) {
    std::vector<SourceRank> ranks;
    for (const std::size_t i : indices) ranks.push_back(rankOf(i));
    const SourceRank best = *std::ranges::min_element(ranks);
    std::vector<std::size_t> bests;
    for (std::size_t n = 0; n < indices.size(); ++n)
        if (ranks[n] == best) bests.push_back(indices[n]);
    for (std::size_t n = 0; n < indices.size(); ++n)
        if (ranks[n] != best) betters_[indices[n]] = bests.front();
    for (std::size_t n = 0; n < bests.size() && bests.size() > 1; ++n)
        clashes_[bests[n]] = bests[(n + 1) % bests.size()];
}

std::string lipClashReason(const std::pair<std::filesystem::path, std::filesystem::path>& lips,
                           const std::filesystem::path& folder) {
    return fillIn(translate("BatchRun", "%1 和 %2 只有大小写不同，不知该用哪个，未转换"),
                  {shownPath(lips.first, folder), shownPath(lips.second, folder)});
}

platform::FoundFiles lipFilesFor(const std::filesystem::path& folder, bool includeSubfolders,
                                 const std::function<bool()>& stop) {
    std::error_code error;
    std::vector<platform::UnreadableFolder> unreadable;
    return includeSubfolders
               ? platform::findEntriesInTree(folder, {".lip"}, error, unreadable, stop)
               : platform::findEntriesWithExtension(folder, {".lip"}, error);
}

std::optional<std::filesystem::path> AudioLines::lipFor(std::size_t index) const {
    if (!lips_[index]) return std::nullopt;
    return lipFiles_.path(*lips_[index]);
}

}  // namespace tembrix::batch
