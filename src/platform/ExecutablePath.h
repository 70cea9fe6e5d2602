#pragma once

#include <filesystem>

namespace tembrix::platform {

// The absolute path of the running executable.
std::filesystem::path executablePath();

}  // namespace tembrix::platform
