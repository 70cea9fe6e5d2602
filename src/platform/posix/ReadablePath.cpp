/*
 * Hands the path's native bytes to readableText for conversion.
 */
#include "platform/ReadablePath.h"

namespace tembrix::platform {
std::string readablePath(const std::filesystem::path& path) {
    return readableText(path.native());
}

}  // namespace tembrix::platform
