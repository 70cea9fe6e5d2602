/*
 * Keeps the results of a folder search compactly: the names stand back to back in one string, and
 * each folder or entry is a piece holding its folder's index and its name's place there. Full
 * paths are put together on request by following the folder indexes up to the top.
 */
#include "platform/FoundFiles.h"

#include <algorithm>
#include <utility>

namespace tembrix::platform {
namespace {

using Name = FoundFiles::Name;

bool endsInSeparator(Name text) {
    return !text.empty() &&
           (text.back() == '/' || text.back() == std::filesystem::path::preferred_separator);
}

// Whether the string `aHead` + `aTail` comes before `bHead` + `bTail`, compared as the system's
// strings are, without making either.
bool comesBefore(Name aHead, Name aTail, Name bHead, Name bTail) {
    for (;;) {
        // A used-up head gives way to its tail. With "a/" + "c" against "a/b/" + "d", the shared
        // "a/" goes first, then "c" meets "b/" and the answer is false.
        if (aHead.empty()) std::swap(aHead, aTail);
        if (bHead.empty()) std::swap(bHead, bTail);
        if (aHead.empty() || bHead.empty()) return aHead.empty() && !bHead.empty();
        const std::size_t common = std::min(aHead.size(), bHead.size());
        if (const int order = Name::traits_type::compare(aHead.data(), bHead.data(), common))
            return order < 0;
        aHead.remove_prefix(common);
        bHead.remove_prefix(common);
    }
}

}  // namespace

FoundFiles::FoundFiles(const std::filesystem::path& top) {
    folders_.push_back(stored(kTop, top.native()));
}

FoundFiles::Piece FoundFiles::stored(std::size_t folder, Name name) {
    // An offset stays right when the growing string moves its characters.
    const Piece piece{folder, names_.size(), name.size()};
    names_.append(name);
    return piece;
}

std::size_t FoundFiles::addFolder(std::size_t parent, Name name) {
    folders_.push_back(stored(parent, name));
    return folders_.size() - 1;
}

void FoundFiles::add(std::size_t folder, Name name) {
    entries_.push_back(stored(folder, name));
}

FoundFiles::String FoundFiles::prefix(std::size_t folder) const {
    // Collected from the folder upwards, so the names are joined in reverse: "/data", then "a",
    // gives "/data/a/".
    std::vector<std::size_t> chain{folder};
    while (chain.back() != kTop) chain.push_back(parentOf(chain.back()));
    String path;
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        path.append(folderName(*link));
        if (!endsInSeparator(path)) path += std::filesystem::path::preferred_separator;
    }
    return path;
}

std::filesystem::path FoundFiles::path(std::size_t index) const {
    return prefix(folderOf(index)).append(name(index));
}

std::filesystem::path FoundFiles::folderPath(std::size_t folder) const {
    // The top comes back as it was given; dropping the last character of "/" would leave nothing.
    if (folder == kTop) return String(folderName(kTop));
    String path = prefix(folder);
    path.pop_back();
    return path;
}

void FoundFiles::sortNamesFrom(std::size_t first) {
    // Compares bare names, so the entries from `first` on should share one folder.
    std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end(),
              [&](const Piece& a, const Piece& b) { return text(a) < text(b); });
}

void FoundFiles::sortByPath() {
    // Built once per folder, so that comparing entries makes no strings.
    std::vector<String> prefixes;
    for (std::size_t folder = 0; folder < folderCount(); ++folder)
        prefixes.push_back(prefix(folder));
    std::sort(entries_.begin(), entries_.end(), [&](const Piece& a, const Piece& b) {
        return comesBefore(prefixes[a.folder], text(a), prefixes[b.folder], text(b));
    });
}

}  // namespace tembrix::platform
