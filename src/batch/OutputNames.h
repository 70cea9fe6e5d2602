#pragma once

#include <string>

namespace tembrix::batch {

// The entry path with its last three bytes replaced by `extension` (three lower-case
// letters): "line1.XWM" with "wav" gives "line1.wav".
std::string derivedPath(const std::string& entryPath, const char* extension);

// The entry path with its extension (whatever its length) replaced by `extension`, such as
// "fuz": "line1.flac" gives "line1.fuz".
std::string withExtension(const std::string& entryPath, const char* extension);

}  // namespace tembrix::batch
