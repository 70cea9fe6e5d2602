#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace tembrix::batch {

// How a run's folders spell the names they held when the run first looked, by case-folded
// name. An output named "X.lip" then replaces the "X.LIP" already there instead of landing
// beside it: the two are one file on Windows, and a folder holding both is a clash for every
// later command.
class FolderSpellings {
  public:
    // `path` as its folder spells it: itself where that name is there or no name of it in
    // another case is, else the one in another case (the first in byte order, where several
    // are).
    std::filesystem::path onDisk(const std::filesystem::path& path) const;

  private:
    struct Spellings {
        std::unordered_set<std::string> names;
        std::unordered_map<std::string, std::string> byFoldedName;
    };
    const Spellings& of(const std::filesystem::path& folder) const;

    mutable std::mutex mutex_;
    mutable std::map<std::filesystem::path, Spellings> folders_;
};

}  // namespace tembrix::batch
