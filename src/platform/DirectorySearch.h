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

}  // namespace tembrix::platform
