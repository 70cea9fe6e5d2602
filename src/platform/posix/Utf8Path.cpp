#include "platform/Utf8Path.h"

namespace tembrix::platform {

// Through char8_t, which passes the bytes on as they are.
std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace tembrix::platform
