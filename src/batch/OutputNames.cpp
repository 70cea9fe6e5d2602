/*
 * Derives output paths from an input path as plain text, without looking at the disk.
 */
#include "OutputNames.h"

namespace tembrix::batch {

std::string derivedPath(const std::string& entryPath, const char* extension) {
    return entryPath.substr(0, entryPath.size() - 3) + extension;
}

std::string withExtension(const std::string& entryPath, const char* extension) {
    const auto nameStart = entryPath.find_last_of("/\\");
    const auto dot = entryPath.rfind('.');
    // A dot in a folder's name or straight after a separator starts no extension: "a/.flac" gives
    // "a/.flac.fuz".
    const bool hasExtension =
        dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart + 1);
    return entryPath.substr(0, hasExtension ? dot : entryPath.size()) + "." + extension;
}

}  // namespace tembrix::batch
