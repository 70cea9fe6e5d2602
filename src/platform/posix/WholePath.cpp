/*
 * Makes a path absolute without requiring that it exists, reporting failure through `error`.
 */
#include "platform/WholePath.h"

namespace tembrix::platform {

std::filesystem::path wholePath(const std::filesystem::path& path, std::error_code& error) {
    return std::filesystem::absolute(path, error);
}

}  // namespace tembrix::platform
