#pragma once

#include <filesystem>

namespace tembrix::platform {

// Whether the trash that deleting uses can take files of `folder` without copying them: on
// Linux the freedesktop trash of the folder's file system, existing or possible to make
// (nothing is made by asking); on Windows a Recycle Bin on a fixed drive.
bool hasTrashFor(const std::filesystem::path& folder);

}  // namespace tembrix::platform
