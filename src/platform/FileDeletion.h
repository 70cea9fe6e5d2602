#pragma once

#include <filesystem>
#include <system_error>

namespace tembrix::platform {

// Why the delete commands keep an entry: a directory is never removed (not even an empty
// one) and a file without any write permission bit is kept as read-only; anything else (a
// symbolic link itself, not its target) may go. Returns no error for an entry that may go.
std::error_code deletionRefusal(const std::filesystem::path& entry);

// Deletes one entry for good unless `deletionRefusal` keeps it. Returns why an entry was
// refused, or no error.
std::error_code deleteEntry(const std::filesystem::path& entry);

}  // namespace tembrix::platform
