#include "platform/DirectorySearch.h"

#include <algorithm>
#include <set>
#include <string>

#include "platform/CaseFolding.h"
#include "platform/FolderListing.h"
#include "platform/Utf8Path.h"

namespace tembrix::platform {
namespace {

// The extensions as case-folded UTF-8, the form names are compared in.
using FoldedExtensions = std::vector<std::string>;

FoldedExtensions folded(const Extensions& extensions) {
    FoldedExtensions result;
    for (const auto extension : extensions) result.push_back(foldedCase(extension));
    return result;
}

// The whole name is folded, not its last bytes: folding may change a letter's length, as the
// Kelvin sign's three bytes become "k".
bool endsWithOneOf(NativeName name, const FoldedExtensions& extensions) {
    const std::string foldedName = foldedCase(utf8FromPath(std::filesystem::path(name)));
    return std::any_of(extensions.begin(), extensions.end(), [&](const std::string& extension) {
        return std::string_view(foldedName).ends_with(extension);
    });
}

// Adds the matching entries of the folder numbered `folder`, found at `path`, to `found` and,
// when `subfolders` is given, the numbers of its real sub-folders to it; both by name, as a
// person reads a folder, not in the order the directory happens to yield them.
std::error_code searchFolder(FoundFiles& found, std::size_t folder,
                             const std::filesystem::path& path, const FoldedExtensions& extensions,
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
    error = searchFolder(found, FoundFiles::kTop, folder, folded(extensions), nullptr);
    return found;
}

FoundFiles findEntriesInTree(const std::filesystem::path& folder, const Extensions& extensions,
                             std::error_code& error, std::vector<UnreadableFolder>& unreadable,
                             const std::function<bool()>& stop) {
    FoundFiles found(folder);
    const FoldedExtensions foldedExtensions = folded(extensions);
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
        if (auto failure = searchFolder(found, current, path, foldedExtensions, &subfolders)) {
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
