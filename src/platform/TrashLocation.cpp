/*
 * Answers whether a folder's files can reach a trash on their own file system, by comparing device
 * numbers and checking folders' type, owner and write access. A folder on the home directory's
 * device is accepted at once. Otherwise the top of its mount is found, then a shared trash, a
 * per-user one and finally the chance to make one are tried in that order.
 */
#include "TrashLocation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tembrix::platform {
namespace {

bool deviceOf(const std::filesystem::path& path, dev_t& device) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    device = status.st_dev;
    return true;
}

// The topmost folder above `folder` that still lies on the same file system.
std::filesystem::path mountTopOf(const std::filesystem::path& folder, dev_t device) {
    std::filesystem::path top = std::filesystem::absolute(folder).lexically_normal();
    dev_t parentDevice{};
    // With a mount at /mnt/usb, /mnt/usb/a/b climbs to /mnt/usb and stops, as /mnt has another
    // device. The root has no relative part, which ends the climb there.
    while (top.has_relative_path() && deviceOf(top.parent_path(), parentDevice) &&
           parentDevice == device)
        top = top.parent_path();
    return top;
}

bool isUsableFolder(const std::filesystem::path& path) {
    struct stat status {};
    // lstat does not follow links, so a symbolic link to a folder is refused.
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && ::access(path.c_str(), W_OK) == 0;
}

// A shared ".Trash" counts only as a real folder with the sticky bit, as the desktops demand.
bool hasSharedTrash(const std::filesystem::path& top, const std::string& uid) {
    struct stat status {};
    const auto shared = top / ".Trash";
    if (::lstat(shared.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        (status.st_mode & S_ISVTX) == 0)
        return false;
    return isUsableFolder(shared / uid) || ::access(shared.c_str(), W_OK) == 0;
}

}  // namespace

bool hasTrashFor(const std::filesystem::path& folder) {
    dev_t folderDevice{}, homeDevice{};
    if (!deviceOf(folder, folderDevice)) return false;
    const char* home = std::getenv("HOME");
    if (home && deviceOf(home, homeDevice) && homeDevice == folderDevice) return true;
    const auto top = mountTopOf(folder, folderDevice);
    const std::string uid = std::to_string(::getuid());
    if (hasSharedTrash(top, uid)) return true;
    const auto own = top / (".Trash-" + uid);
    // An existing entry decides alone: its name is taken, so a writable top folder would not help.
    if (std::filesystem::exists(own)) return isUsableFolder(own);
    return ::access(top.c_str(), W_OK) == 0;
}

}  // namespace tembrix::platform
