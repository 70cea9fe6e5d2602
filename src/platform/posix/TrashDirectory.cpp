/*
 * Chooses the trash for a folder by comparing device numbers, since a rename cannot cross file
 * systems. If the home trash shares the folder's device it is used; otherwise the search climbs to
 * the top of the folder's file system and tries the shared trash there, then the user's own.
 * Checking and creating share one path through usableFolder, told apart by `make`.
 */
#include "platform/posix/TrashDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace tembrix::platform {
namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

bool deviceOf(const std::filesystem::path& path, dev_t& device) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    device = status.st_dev;
    return true;
}

// The device of `path`, or of its nearest existing ancestor while it does not exist yet.
bool deviceOfNearest(std::filesystem::path path, dev_t& device) {
    while (!deviceOf(path, device)) {
        // errno still comes from the stat in deviceOf. Only a missing path is worth climbing from,
        // and the root has no parent to try. If /home/u/.local does not exist, the home trash
        // below it takes the device of /home/u.
        if ((errno != ENOENT && errno != ENOTDIR) || !path.has_relative_path()) return false;
        path = path.parent_path();
    }
    return true;
}

// The topmost folder above `folder` that still lies on the same file system.
std::filesystem::path mountTopOf(const std::filesystem::path& folder, dev_t device) {
    std::filesystem::path top = std::filesystem::absolute(folder).lexically_normal();
    // A trailing slash leaves an empty last component; dropping it turns "/mnt/usb/" into
    // "/mnt/usb", so that parent_path really goes up one level.
    if (!top.has_filename()) top = top.parent_path();
    dev_t parentDevice{};
    // With a file system mounted at /mnt/usb, /mnt/usb/a/b climbs to /mnt/usb and stops there,
    // because /mnt has another device.
    while (top.has_relative_path() && deviceOf(top.parent_path(), parentDevice) &&
           parentDevice == device)
        top = top.parent_path();
    return top;
}

// Whether `folder` is a folder this user may add entries to, or could be created as one;
// with `make` it is created (and its missing parents), private to the user.
bool usableFolder(const std::filesystem::path& folder, bool make, std::error_code& why) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (!S_ISDIR(status.st_mode)) {
            why = std::make_error_code(std::errc::not_a_directory);
            return false;
        }
        if (::access(folder.c_str(), W_OK | X_OK) != 0) {
            why = lastError();
            return false;
        }
        return true;
    }
    if (errno != ENOENT || !folder.has_relative_path()) {
        why = lastError();
        return false;
    }
    // Parents come first, as mkdir makes one level only. Without `make` the recursion ends at the
    // nearest existing folder, whose write permission then decides the answer.
    if (!usableFolder(folder.parent_path(), make, why)) return false;
    // EEXIST means that someone else created the folder since the stat above.
    if (make && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = lastError();
        return false;
    }
    return true;
}

// A trash folder at a file system's top must be a real folder of this user, never a link
// that could lead elsewhere.
bool ownedRealFolderOrAbsent(const std::filesystem::path& folder, std::error_code& why) {
    struct stat status {};
    // lstat, so that a link is judged as a link and fails the directory test below. An absent
    // folder passes because trashAt may create it.
    if (::lstat(folder.c_str(), &status) != 0) return errno == ENOENT;
    if (S_ISDIR(status.st_mode) && status.st_uid == ::getuid()) return true;
    why = std::make_error_code(std::errc::permission_denied);
    return false;
}

// Both subfolders must be usable. With `make`, `files` may already have been created when `info`
// fails.
std::optional<TrashDirectory> trashAt(const std::filesystem::path& trash,
                                      const std::filesystem::path& top, bool make,
                                      std::error_code& why) {
    TrashDirectory directory{trash / "files", trash / "info", top};
    if (usableFolder(directory.files, make, why) && usableFolder(directory.info, make, why))
        return directory;
    return std::nullopt;
}

std::optional<std::filesystem::path> homeTrash() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "Trash";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return std::nullopt;
    return std::filesystem::path(home) / ".local" / "share" / "Trash";
}

// In a sticky folder, users cannot remove or rename each other's entries, which a folder shared by
// all of them needs.
bool isStickyRealFolder(const std::filesystem::path& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           (status.st_mode & S_ISVTX) != 0;
}

std::optional<TrashDirectory> topTrash(const std::filesystem::path& top, bool make,
                                       std::error_code& why) {
    const std::string uid = std::to_string(::getuid());
    if (isStickyRealFolder(top / ".Trash")) {
        const auto shared = top / ".Trash" / uid;
        // Kept apart from `why`: a failure of the shared trash only leads on to the user's own
        // one, whose error is the one reported.
        std::error_code sharedWhy;
        if (ownedRealFolderOrAbsent(shared, sharedWhy))
            if (auto directory = trashAt(shared, top, make, sharedWhy)) return directory;
    }
    const auto own = top / (".Trash-" + uid);
    if (!ownedRealFolderOrAbsent(own, why)) return std::nullopt;
    return trashAt(own, top, make, why);
}

}  // namespace

std::optional<TrashDirectory> trashDirectoryFor(const std::filesystem::path& folder, bool make,
                                                std::error_code& why) {
    dev_t folderDevice{}, homeTrashDevice{};
    if (!deviceOf(folder, folderDevice)) {
        why = lastError();
        return std::nullopt;
    }
    const auto home = homeTrash();
    // Once the devices match, the home trash is the final answer: if it is unusable, no trash at
    // the top is tried.
    if (home && deviceOfNearest(*home, homeTrashDevice) && homeTrashDevice == folderDevice)
        return trashAt(*home, {}, make, why);
    return topTrash(mountTopOf(folder, folderDevice), make, why);
}

}  // namespace tembrix::platform
