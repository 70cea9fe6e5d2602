#pragma once

#include <string>
#include <vector>

namespace tembrix::batch {

// The arguments of one tool start: options first, then paths.
struct ToolArguments {
    std::vector<std::string> options;
    std::vector<std::string> paths;

    // As separate arguments, for a start without any shell.
    std::vector<std::string> argumentList() const;
};

}  // namespace tembrix::batch
