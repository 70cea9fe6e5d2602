#include "platform/Utf8Path.h"

#include "platform/win32/WideText.h"

namespace tembrix::platform {

// The standard library's own conversion refuses an unpaired surrogate.
std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(widen(text));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    return narrow(path.native());
}

}  // namespace tembrix::platform
