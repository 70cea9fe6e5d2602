#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tembrix::platform {

// The file name a tool is written under for a run, such as ".fuztool" on Linux, where the
// leading dot hides it, and "fuztool.exe" on Windows, where an attribute does.
std::string toolFileName(std::string_view toolName);

// Hides a freshly written tool from folder listings where its name alone does not.
std::error_code hideToolFile(const std::filesystem::path& file);

}  // namespace tembrix::platform
