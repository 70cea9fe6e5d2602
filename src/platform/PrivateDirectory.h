#pragma once

#include <filesystem>
#include <system_error>

namespace tembrix::platform {

// Creates a fresh directory that only the user can enter (mode 0700), under
// $XDG_RUNTIME_DIR when that is set and usable, else under the system's temporary folder.
std::filesystem::path createPrivateDirectory(std::error_code& error);

}  // namespace tembrix::platform
