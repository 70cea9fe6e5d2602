#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace tembrix::platform {

// The half of the directory search that each system writes for itself.

using NativeName = std::basic_string_view<std::filesystem::path::value_type>;
// Called with each entry's name and whether it is a folder of its own (not a link to one).
using FolderEntryVisitor = std::function<void(NativeName name, bool isRealFolder)>;

// Visits the entries of `folder` but "." and "..", in the order the directory yields them.
// Whether an entry is a real folder is found out only when `withFolders` asks for it.
std::error_code listFolder(const std::filesystem::path& folder, bool withFolders,
                           const FolderEntryVisitor& visit);

// Tells a folder from every other, so that a tree search visits none twice; none where a tree
// without links has no cycles, or where the folder cannot be examined.
using FolderIdentity = std::pair<std::uint64_t, std::uint64_t>;
std::optional<FolderIdentity> folderIdentity(const std::filesystem::path& folder);

}  // namespace tembrix::platform
