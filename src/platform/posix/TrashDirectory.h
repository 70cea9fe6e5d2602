#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace tembrix::platform {

// The two folders of one freedesktop trash: `files` holds the trashed entries, `info` their
// restore information.
struct TrashDirectory {
    std::filesystem::path files;
    std::filesystem::path info;
    // The top of the file system for a trash there, whose restore paths are relative to it;
    // empty for the home trash, whose restore paths are absolute.
    std::filesystem::path top;
};

// The trash that takes entries of `folder` without copying them: the home trash
// ($XDG_DATA_HOME/Trash, by default ~/.local/share/Trash) when the folder lies on its file
// system, else ".Trash/<uid>" (in a sticky ".Trash" that is no link) or ".Trash-<uid>" at the
// top of the folder's file system. With `make`, missing trash folders are created; without
// it, nothing is created and the answer says whether they could be. Empty, with `why` set,
// when no usable trash exists.
std::optional<TrashDirectory> trashDirectoryFor(const std::filesystem::path& folder, bool make,
                                                std::error_code& why);

}  // namespace tembrix::platform
