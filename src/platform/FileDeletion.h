#pragma once

#include <filesystem>
#include <system_error>

namespace tembrix::platform {

// Deletes one entry the way the delete commands expect: a directory is never removed (not
// even an empty one), a file without any write permission bit is kept as read-only, and
// anything else (a symbolic link itself, not its target) is unlinked. Returns why an entry
// was refused, or no error.
std::error_code deleteEntry(const std::filesystem::path& entry);

}  // namespace tembrix::platform
