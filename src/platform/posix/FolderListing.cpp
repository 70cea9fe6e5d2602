#include "platform/FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

namespace tembrix::platform {
namespace {

bool isRealDirectory(const std::filesystem::path& path, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_DIR;
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::error_code listFolder(const std::filesystem::path& folder, bool withFolders,
                           const FolderEntryVisitor& visit) {
    std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.c_str()), &::closedir);
    if (!directory) return {errno, std::system_category()};
    // readdir rather than directory_iterator: it keeps the directory's own order and
    // never follows or stats entries it does not need.
    while (const dirent* entry = ::readdir(directory.get())) {
        const NativeName name = entry->d_name;
        if (name == "." || name == "..") continue;
        visit(name, withFolders && isRealDirectory(folder / name, *entry));
    }
    return {};
}

// Bind mounts can put a folder inside itself.
std::optional<FolderIdentity> folderIdentity(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return std::nullopt;  // listing reports it
    return FolderIdentity{status.st_dev, status.st_ino};
}

}  // namespace tembrix::platform
