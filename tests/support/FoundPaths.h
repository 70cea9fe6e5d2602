#pragma once

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/FoundFiles.h"

namespace tembrix::testing {

// The whole paths of what a search found, in its order.
inline std::vector<std::filesystem::path> pathsOf(const platform::FoundFiles& found) {
    std::vector<std::filesystem::path> paths;
    for (std::size_t index = 0; index < found.size(); ++index) paths.push_back(found.path(index));
    return paths;
}

// What a search of `top` would give for the entries at `relative` paths, in the order given.
inline platform::FoundFiles foundIn(const std::filesystem::path& top,
                                    const std::vector<std::filesystem::path>& relative) {
    platform::FoundFiles found(top);
    std::map<std::pair<std::size_t, std::filesystem::path>, std::size_t> folders;
    for (const auto& entry : relative) {
        std::size_t folder = platform::FoundFiles::kTop;
        for (const auto& name : entry.parent_path()) {
            const auto known = folders.find({folder, name});
            folder = known != folders.end()
                         ? known->second
                         : folders[{folder, name}] = found.addFolder(folder, name.native());
        }
        found.add(folder, entry.filename().native());
    }
    return found;
}

}  // namespace tembrix::testing
