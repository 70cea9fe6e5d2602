/*
 * Lays out one set of options and paths either as separate arguments or as a single line, options
 * ahead of paths in both.
 */
#include "ToolArguments.h"

namespace tembrix::batch {

std::vector<std::string> ToolArguments::argumentList() const {
    std::vector<std::string> list = options;
    list.insert(list.end(), paths.begin(), paths.end());
    return list;
}

std::string ToolArguments::windowsArgumentLine() const {
    std::string line;
    for (const auto& option : options) line += (line.empty() ? "" : " ") + option;
    // The option -e and the path a b.fuz give -e "a b.fuz".
    for (const auto& path : paths) line += (line.empty() ? "\"" : " \"") + path + "\"";
    return line;
}

}  // namespace tembrix::batch
