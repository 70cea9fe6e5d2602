#pragma once

#include <filesystem>
#include <string>

namespace tembrix::platform {

// The path as the wide Windows calls are to be given it. A path of more than 259 characters
// goes in its whole "\\?\" form (absolute, backslashes, no "." or ".." steps), which the calls
// take up to 32,767 characters also where the system-wide long path setting is off; a shorter
// one stays as it is.
std::wstring systemPath(const std::filesystem::path& path);

}  // namespace tembrix::platform
