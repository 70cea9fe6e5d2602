#pragma once

#include <shobjidl.h>

#include <filesystem>

namespace tembrix::platform {

// Shows a prepared folder or file dialog owned by `owner` and gives the file system path the
// user chose; an empty path when the user cancels or the choice has no such path.
std::filesystem::path chosenPath(IFileDialog& dialog, HWND owner);

}  // namespace tembrix::platform
