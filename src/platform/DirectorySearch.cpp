#include "DirectorySearch.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <set>
#include <utility>

namespace tembrix::platform {
namespace {

bool endsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

bool isRealDirectory(const std::filesystem::path& path, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_DIR;
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Adds the matching entries of one folder to `entries` and, when `subfolders` is given, its
// real sub-folders (no symbolic links) to it.
std::error_code searchFolder(const std::filesystem::path& folder, std::string_view extension,
                             std::vector<std::filesystem::path>& entries,
                             std::vector<std::filesystem::path>* subfolders) {
    std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.c_str()), &::closedir);
    if (!directory) return {errno, std::system_category()};
    // readdir rather than directory_iterator: it keeps the directory's own order and
    // never follows or stats entries it does not need.
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        const auto path = folder / name;
        if (endsWithIgnoringCase(name, extension)) entries.push_back(path);
        if (subfolders && isRealDirectory(path, *entry)) subfolders->push_back(path);
    }
    return {};
}

using FolderIdentity = std::pair<dev_t, ino_t>;

bool firstVisit(const std::filesystem::path& folder, std::set<FolderIdentity>& visited) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return true;  // opening it reports the error
    return visited.insert({status.st_dev, status.st_ino}).second;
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
