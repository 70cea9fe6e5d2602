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

// Adds the matching entries of one folder to `entries` and, when `subfolders` is given, its
// real sub-folders to it.
std::error_code searchFolder(const std::filesystem::path& folder, std::string_view extension,
                             std::vector<std::filesystem::path>& entries,
                             std::vector<std::filesystem::path>* subfolders) {
    return listFolder(folder, subfolders != nullptr, [&](NativeName name, bool isRealFolder) {
        if (endsWithIgnoringCase(name, extension)) entries.push_back(folder / name);
        if (subfolders && isRealFolder) subfolders->push_back(folder / name);
    });
}

bool firstVisit(const std::filesystem::path& folder, std::set<FolderIdentity>& visited) {
    const auto identity = folderIdentity(folder);
    return !identity || visited.insert(*identity).second;
}

std::error_code searchTree(const std::filesystem::path& folder, std::string_view extension,
                           std::vector<std::filesystem::path>& entries,
                           std::set<FolderIdentity>& visited, std::filesystem::path& failedFolder) {
    if (!firstVisit(folder, visited)) return {};
    std::vector<std::filesystem::path> subfolders;
    if (auto error = searchFolder(folder, extension, entries, &subfolders)) {
        failedFolder = folder;
        return error;
    }
    for (const auto& subfolder : subfolders) {
        if (auto error = searchTree(subfolder, extension, entries, visited, failedFolder))
            return error;
    }
    return {};
}

}  // namespace

std::vector<std::filesystem::path> findEntriesWithExtension(const std::filesystem::path& folder,
                                                            std::string_view extension,
                                                            std::error_code& error) {
    std::vector<std::filesystem::path> entries;
    error = searchFolder(folder, extension, entries, nullptr);
    return entries;
}

std::vector<std::filesystem::path> findEntriesInTree(const std::filesystem::path& folder,
                                                     std::string_view extension,
                                                     std::error_code& error,
                                                     std::filesystem::path& failedFolder) {
    std::vector<std::filesystem::path> entries;
    std::set<FolderIdentity> visited;
    failedFolder.clear();
    error = searchTree(folder, extension, entries, visited, failedFolder);
    return entries;
}

}  // namespace tembrix::platform
