#pragma once

#include <filesystem>

namespace tembrix::platform {

// The folder a drop names: a dropped folder itself, or the folder that holds a dropped file.
// Empty when the path does not exist.
std::filesystem::path folderOfDroppedPath(const std::filesystem::path& dropped);

}  // namespace tembrix::platform
