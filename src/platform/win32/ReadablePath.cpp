#include "platform/ReadablePath.h"

#include "platform/win32/WideText.h"

namespace tembrix::platform {

// The name's text carries each unpaired surrogate, which readableText then writes out.
std::string readablePath(const std::filesystem::path& path) {
    return readableText(narrow(path.native()));
}

}  // namespace tembrix::platform
