#include "platform/ToolFile.h"

namespace tembrix::platform {

std::string toolFileName(std::string_view toolName) {
    return "." + std::string(toolName);
}

std::error_code hideToolFile(const std::filesystem::path&) {
    return {};
}

}  // namespace tembrix::platform
