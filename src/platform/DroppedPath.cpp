/*
 * Maps a dropped path to a folder by its status, which follows symbolic links: a link to a folder
 * is returned itself.
 */
#include "DroppedPath.h"

namespace tembrix::platform {

std::filesystem::path folderOfDroppedPath(const std::filesystem::path& dropped) {
    std::error_code error;
    const auto status = std::filesystem::status(dropped, error);
    if (error || !std::filesystem::exists(status)) return {};
    if (std::filesystem::is_directory(status)) return dropped;
    return dropped.parent_path();
}

}  // namespace tembrix::platform
