#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tembrix::platform {

// Paths travel through the program as UTF-8 text. The conversions go through char8_t on
// purpose: a path built from a plain std::string takes the bytes in the system's narrow code
// page on Windows, which mangles every name outside ASCII.
inline std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace tembrix::platform
