/*
 * Maps an output path to the spelling its folder already uses. The first question about a folder
 * lists it and caches the names, so files added later in the run go unseen. The mutex is held
 * while the cache is read or filled, so workers take turns.
 */
#include "FolderSpellings.h"

#include "platform/CaseFolding.h"
#include "platform/FolderListing.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {

namespace fs = std::filesystem;

const FolderSpellings::Spellings& FolderSpellings::of(const fs::path& folder) const {
    const auto known = folders_.find(folder);
    if (known != folders_.end()) return known->second;
    Spellings spellings;
    platform::listFolder(folder, false, [&](platform::NativeName name, bool) {
        std::string spelled = platform::utf8FromPath(fs::path(name));
        auto [at, added] =
            spellings.byFoldedName.try_emplace(platform::foldedCase(spelled), spelled);
        // Makes the choice independent of the listing order: "X.LIP" wins over "X.lip", as 'L' is
        // 0x4C and 'l' is 0x6C.
        if (!added && spelled < at->second) at->second = spelled;
        spellings.names.insert(std::move(spelled));
    });
    return folders_.emplace(folder, std::move(spellings)).first->second;
}

fs::path FolderSpellings::onDisk(const fs::path& path) const {
    const std::string name = platform::utf8FromPath(path.filename());
    std::lock_guard lock(mutex_);
    const Spellings& spellings = of(path.parent_path());
    if (spellings.names.contains(name)) return path;
    const auto found = spellings.byFoldedName.find(platform::foldedCase(name));
    if (found == spellings.byFoldedName.end()) return path;
    return path.parent_path() / platform::pathFromUtf8(found->second);
}

}  // namespace tembrix::batch
