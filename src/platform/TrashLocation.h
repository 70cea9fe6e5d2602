#pragma once

#include <filesystem>

namespace tembrix::platform {

// Whether a freedesktop trash can take files of `folder`: the home trash when the folder
// lies on the file system of the home folder, else a ".Trash/<uid>" or ".Trash-<uid>" at the
// top of the folder's own file system that exists or can be made.
bool hasTrashFor(const std::filesystem::path& folder);

}  // namespace tembrix::platform
