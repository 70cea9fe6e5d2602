/*
 * Finds the running program through the /proc/self/exe link; an empty path means failure.
 */
#include "platform/ExecutablePath.h"

namespace tembrix::platform {

std::filesystem::path executablePath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

}  // namespace tembrix::platform
