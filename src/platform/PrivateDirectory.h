#pragma once

#include <filesystem>
#include <system_error>

namespace tembrix::platform {

// Creates a fresh directory that only the user can enter (mode 0700), under
// $XDG_RUNTIME_DIR when that is set and usable, else under the system's temporary folder.
// Its name carries this process's id.
std::filesystem::path createPrivateDirectory(std::error_code& error);

// Removes the user's private directories that processes no longer running left behind, as a
// run ended by a crash or by SIGKILL does.
void removeStalePrivateDirectories();

// Whether only the user (or the system) can change what lies in `directory`: it belongs to
// the user or to root and neither its group nor others may write to it. A program written
// into any other folder could be swapped by someone else before it runs.
bool isSafeForPrograms(const std::filesystem::path& directory);

}  // namespace tembrix::platform
