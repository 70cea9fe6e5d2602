/*
 * Maps an action and a file to the command line of the tool, deriving the names of sibling files
 * from the entry's path.
 */
#include "PerFileAction.h"

#include <stdexcept>

namespace tembrix::batch {

// Cuts by length, not by looking for a dot, so the path must end in a three-byte extension:
// "line1.xwm" keeps 6 of its 9 bytes.
std::string derivedPath(const std::string& entryPath, const char* extension) {
    return entryPath.substr(0, entryPath.size() - 3) + extension;
}

ToolArguments toolArgumentsFor(PerFileAction action, const std::string& entryPath, int bitRate) {
    switch (action) {
        case PerFileAction::UnpackFuz:
            return {{"-e"}, {entryPath}};
        case PerFileAction::PackFuz:
            // The fuz file comes first, ahead of the two files it is packed from.
            return {{"-c"},
                    {derivedPath(entryPath, "fuz"), entryPath, derivedPath(entryPath, "lip")}};
        case PerFileAction::XwmToWav:
            return {{"-b", "32000"}, {entryPath, derivedPath(entryPath, "wav")}};
        case PerFileAction::WavToXwm:
            return {{"-b", std::to_string(bitRate)}, {entryPath, derivedPath(entryPath, "xwm")}};
        case PerFileAction::Delete:
            break;
    }
    throw std::logic_error("the delete commands start no tool");
}

}  // namespace tembrix::batch
