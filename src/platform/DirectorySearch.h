#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace tembrix::platform {

// Every entry of `folder` (not its sub-folders) whose name ends in `extension` (such as
// ".fuz"), compared without regard to ASCII case. Hidden entries and directories count like
// files; the order is the order in which the directory yields its entries.
std::vector<std::filesystem::path> findEntriesWithExtension(const std::filesystem::path& folder,
                                                            std::string_view extension,
                                                            std::error_code& error);

// The same over `folder` and all its sub-folders: first the folder's own entries, then each
// sub-folder's, depth first. Symbolic links to folders are not followed and no folder is
// searched twice, so the search never leaves the folder's tree. A sub-folder that cannot be
// read fails the whole search; `failedFolder` then names it.
std::vector<std::filesystem::path> findEntriesInTree(const std::filesystem::path& folder,
                                                     std::string_view extension,
                                                     std::error_code& error,
                                                     std::filesystem::path& failedFolder);

}  // namespace tembrix::platform
