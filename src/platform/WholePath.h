#pragma once

#include <filesystem>
#include <system_error>

namespace tembrix::platform {

// `path` made absolute against the working folder, in the form the program carries paths in.
// On Windows a path given in the "\\?\" form (a drive's or a share's) comes back in the
// ordinary one, which the file layer turns back into that form where the path is long; one
// whose ordinary form would name another file (a name ending in a dot or a blank) stays as
// given. `error` says why a path could not be made absolute (an empty one).
std::filesystem::path wholePath(const std::filesystem::path& path, std::error_code& error);

}  // namespace tembrix::platform
