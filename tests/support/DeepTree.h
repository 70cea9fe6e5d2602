#pragma once

#include <filesystem>
#include <string>

namespace tembrix::testing {

// Makes `levels` nested folders "deeper" below `folder`, folder by folder (past the longest
// path the system opens), with an empty file `name` in the second of them.
void makeDeepTree(const std::filesystem::path& folder, int levels, const std::string& name);

// Removes such a tree, which is too deep for removal by path.
void removeDeepTree(const std::filesystem::path& folder);

}  // namespace tembrix::testing
