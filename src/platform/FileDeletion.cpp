#include "FileDeletion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tembrix::platform {

std::error_code deletionRefusal(const std::filesystem::path& entry) {
    struct stat status {};
    if (::lstat(entry.c_str(), &status) != 0) return {errno, std::system_category()};
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    // Judged by the mode bits rather than access(): a privileged user may write anything,
    // and a read-only file must stay for them too.
    if (!S_ISLNK(status.st_mode) && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

std::error_code deleteEntry(const std::filesystem::path& entry) {
    if (const auto refusal = deletionRefusal(entry)) return refusal;
    if (::unlink(entry.c_str()) != 0) return {errno, std::system_category()};
    return {};
}

}  // namespace tembrix::platform
