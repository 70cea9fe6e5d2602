/*
 * Plain answers for POSIX: no suffix, and nothing to hide.
 */
#include "platform/ToolFile.h"

namespace tembrix::platform {

std::string_view executableSuffix() {
    return {};
}

std::error_code hideToolFile(const std::filesystem::path&) {
    return {};
}

}  // namespace tembrix::platform
