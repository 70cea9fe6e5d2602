#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/FoundFiles.h"

namespace tembrix::platform {

// A folder of the tree that could not be read, and why.
struct UnreadableFolder {
    std::filesystem::path folder;
    std::error_code error;
};

// The extensions a search looks for, such as ".fuz".
using Extensions = std::vector<std::string_view>;

// Every entry of `folder` (not its sub-folders) whose name ends in one of `extensions`,
// compared in any letter case as foldedCase() (platform/CaseFolding.h) folds it: ".WAV" and
// ".Fuz" match, and so do letters of other scripts that fold to an extension's. Hidden entries and
// directories count like files; they come in the order of their names, compared as the system's
// strings.
FoundFiles findEntriesWithExtension(const std::filesystem::path& folder,
                                    const Extensions& extensions, std::error_code& error);

// The same over `folder` and all its sub-folders: first the folder's own entries, then each
// sub-folder's, depth first; within a folder, entries and sub-folders by name. Symbolic links
// to folders are not followed and no folder is searched twice, so the search never leaves the
// folder's tree. `error` says why `folder` itself could not be read; a sub-folder that cannot
// be read is added to `unreadable` and the search goes on with the rest. Once `stop` (if
// given) says yes, the search ends early.
FoundFiles findEntriesInTree(const std::filesystem::path& folder, const Extensions& extensions,
                             std::error_code& error, std::vector<UnreadableFolder>& unreadable,
                             const std::function<bool()>& stop = {});

}  // namespace tembrix::platform
