#include "platform/DirectorySearch.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "platform/FolderListing.h"

namespace tembrix::platform {
namespace {

// ASCII only, whatever the locale: extensions are ASCII, and a name's other characters must
// not match them.
template <typename Char>
Char lowerAscii(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

bool endsWithIgnoringCase(NativeName name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(),
                      [](char a, auto b) { return lowerAscii<decltype(b)>(a) == lowerAscii(b); });
}

bool endsWithOneOf(NativeName name, const Extensions& extensions) {
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view extension) {
        return endsWithIgnoringCase(name, extension);
    });
}

FoundEntry joined(const FoundEntry& folder, NativeName name) {
    FoundEntry path = folder;
    if (path.empty() ||
        (path.back() != '/' && path.back() != std::filesystem::path::preferred_separator))
        path += std::filesystem::path::preferred_separator;
    return path.append(name);
}

// Adds the matching entries of one folder to `entries` and, when `subfolders` is given, its
// real sub-folders to it.
std::error_code searchFolder(const FoundEntry& folder, const Extensions& extensions,
                             std::vector<FoundEntry>& entries,
                             std::vector<FoundEntry>* subfolders) {
    return listFolder(folder, subfolders != nullptr, [&](NativeName name, bool isRealFolder) {
        if (subfolders && isRealFolder) subfolders->push_back(joined(folder, name));
        if (endsWithOneOf(name, extensions)) entries.push_back(joined(folder, name));
    });
}

bool firstVisit(const FoundEntry& folder, std::set<FolderIdentity>& visited) {
    const auto identity = folderIdentity(folder);
    return !identity || visited.insert(*identity).second;
}

}  // namespace

std::vector<FoundEntry> findEntriesWithExtension(const std::filesystem::path& folder,
                                                 const Extensions& extensions,
                                                 std::error_code& error) {
    std::vector<FoundEntry> entries;
    error = searchFolder(folder.native(), extensions, entries, nullptr);
    return entries;
}

std::vector<FoundEntry> findEntriesInTree(const std::filesystem::path& folder,
                                          const Extensions& extensions, std::error_code& error,
                                          std::vector<UnreadableFolder>& unreadable,
                                          const std::function<bool()>& stop) {
    std::vector<FoundEntry> entries;
    std::set<FolderIdentity> visited;
    error.clear();
    unreadable.clear();
    // Folders still to search, the next one last; a loop rather than recursion, so that the
    // depth of a tree never reaches the stack.
    std::vector<FoundEntry> pending{folder.native()};
    for (bool top = true; !pending.empty() && !(stop && stop()); top = false) {
        const FoundEntry current = std::move(pending.back());
        pending.pop_back();
        if (!firstVisit(current, visited)) continue;
        std::vector<FoundEntry> subfolders;
        if (auto failure = searchFolder(current, extensions, entries, &subfolders)) {
            if (top)
                error = failure;
            else
                unreadable.push_back({current, failure});
            continue;
        }
        pending.insert(pending.end(), std::make_move_iterator(subfolders.rbegin()),
                       std::make_move_iterator(subfolders.rend()));
    }
    return entries;
}

}  // namespace tembrix::platform
