#include "platform/ExecutablePath.h"

#include <windows.h>

#include <string>

namespace tembrix::platform {

std::filesystem::path executablePath() {
    // Grows until the whole path fits: paths may be far longer than MAX_PATH.
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        std::wstring path(capacity, L'\0');
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), capacity);
        if (length == 0) return {};
        if (length < capacity) {
            path.resize(length);
            return path;
        }
    }
}

}  // namespace tembrix::platform
