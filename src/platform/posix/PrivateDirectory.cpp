/*
 * Creates a fresh directory for this user alone, and judges whether an existing directory is
 * closed to changes by other users. Creation prefers the session's runtime directory and falls
 * back to the temporary one.
 */
#include "platform/PrivateDirectory.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tembrix::platform {
namespace {

std::filesystem::path makeUnique(const std::filesystem::path& base) {
    std::string pattern = (base / "tembrix-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp overwrites the six X characters in place, so it needs a writable, terminated buffer.
    buffer.push_back('\0');
    // mkdtemp creates the directory with mode 0700.
    if (::mkdtemp(buffer.data()) == nullptr) return {};
    return std::filesystem::path(buffer.data());
}

}  // namespace

std::filesystem::path createPrivateDirectory(std::error_code& error) {
    error.clear();
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        // A failure here is not reported; the temporary directory gets its turn.
        if (auto directory = makeUnique(runtime); !directory.empty()) return directory;
    }
    auto temporary = std::filesystem::temp_directory_path(error);
    if (error) return {};
    auto directory = makeUnique(temporary);
    if (directory.empty()) error.assign(errno, std::system_category());
    return directory;
}

bool isSafeForPrograms(const std::filesystem::path& directory) {
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    const bool trustedOwner = status.st_uid == ::geteuid() || status.st_uid == 0;
    // Mode 0755 passes; 0775 fails on the group's write bit, and 01777 fails in spite of its
    // sticky bit.
    return trustedOwner && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace tembrix::platform
