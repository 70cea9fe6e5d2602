#include "platform/DirectorySearch.h"

#include <algorithm>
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

// Adds the matching entries of the folder numbered `folder`, found at `path`, to `found` and,
// when `subfolders` is given, the numbers of its real sub-folders to it; both by name, as a
// person reads a folder, not in the order the directory happens to yield them.
std::error_code searchFolder(FoundFiles& found, std::size_t folder,
                             const std::filesystem::path& path, const Extensions& extensions,
                             std::vector<std::size_t>* subfolders) {
    const std::size_t first = found.size();
    const auto error =
        listFolder(path, subfolders != nullptr, [&](NativeName name, bool isRealFolder) {
            if (subfolders && isRealFolder) subfolders->push_back(found.addFolder(folder, name));
            if (endsWithOneOf(name, extensions)) found.add(folder, name);
        });
    found.sortNamesFrom(first);
    if (subfolders)
        std::sort(subfolders->begin(), subfolders->end(), [&](std::size_t a, std::size_t b) {
            return found.folderName(a) < found.folderName(b);
        });
    return error;
}

bool firstVisit(const std::filesystem::path& folder, std::set<FolderIdentity>& visited) {
    const auto identity = folderIdentity(folder);
    return !identity || visited.insert(*identity).second;
}

}  // namespace

FoundFiles findEntriesWithExtension(const std::filesystem::path& folder,
                                    const Extensions& extensions, std::error_code& error) {
    FoundFiles found(folder);
    error = searchFolder(found, FoundFiles::kTop, folder, extensions, nullptr);
    return found;
}

FoundFiles findEntriesInTree(const std::filesystem::path& folder, const Extensions& extensions,
                             std::error_code& error, std::vector<UnreadableFolder>& unreadable,
                             const std::function<bool()>& stop) {
    FoundFiles found(folder);
    std::set<FolderIdentity> visited;
    error.clear();
    unreadable.clear();
    // Folders still to search, the next one last; a loop rather than recursion, so that the
    // depth of a tree never reaches the stack.
    std::vector<std::size_t> pending{FoundFiles::kTop};
    while (!pending.empty() && !(stop && stop())) {
        const std::size_t current = pending.back();
        pending.pop_back();
        const auto path = found.folderPath(current);
        if (!firstVisit(path, visited)) continue;
        std::vector<std::size_t> subfolders;
        if (auto failure = searchFolder(found, current, path, extensions, &subfolders)) {
            if (current == FoundFiles::kTop)
                error = failure;
            else
                unreadable.push_back({path, failure});
            continue;
        }
        pending.insert(pending.end(), subfolders.rbegin(), subfolders.rend());
    }
    return found;
}

}  // namespace tembrix::platform
