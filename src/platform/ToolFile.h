#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tembrix::platform {

// What the name of a program file ends in: nothing on Linux, ".exe" on Windows.
std::string_view executableSuffix();

// Hides a freshly written tool from folder listings where its leading dot alone does not.
std::error_code hideToolFile(const std::filesystem::path& file);

}  // namespace tembrix::platform
