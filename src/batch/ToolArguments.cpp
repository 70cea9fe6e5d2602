/*
 * Flattens a tool start's two argument groups into one newly built list.
 */
#include "ToolArguments.h"

namespace tembrix::batch {

std::vector<std::string> ToolArguments::argumentList() const {
    std::vector<std::string> list = options;
    list.insert(list.end(), paths.begin(), paths.end());
    return list;
}

}  // namespace tembrix::batch
