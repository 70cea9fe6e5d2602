#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>

namespace tembrix::platform {

// The restore information of one trashed entry, as a ".trashinfo" file holds it: the
// original path (percent-encoded bytes, so any name survives) and the local deletion time.
std::string trashInfoText(const std::filesystem::path& originalPath, std::time_t deletedAt);

// The name an entry called `name` takes in the trash on attempt `attempt` (0, 1, ...), such
// that the name plus ".trashinfo" stays within `nameMax` bytes: the first attempt keeps the
// name where it fits, later ones add a number before the extension; a name too long is cut
// at the end of its stem, never inside a UTF-8 character. Empty when nothing fits.
std::string trashNameFor(const std::string& name, std::size_t attempt, std::size_t nameMax);

inline constexpr const char* kTrashInfoSuffix = ".trashinfo";

}  // namespace tembrix::platform
