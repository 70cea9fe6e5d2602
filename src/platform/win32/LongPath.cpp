#include "platform/win32/LongPath.h"

#include <windows.h>

#include <string_view>

namespace tembrix::platform {

std::wstring systemPath(const std::filesystem::path& path) {
    constexpr std::size_t kMostWithoutPrefix = 259;
    constexpr std::wstring_view kPrefix = L"\\\\?\\";
    const std::wstring& text = path.native();
    if (text.size() <= kMostWithoutPrefix || text.starts_with(kPrefix) ||
        text.starts_with(L"\\\\.\\"))
        return text;
    // The prefix turns off the system's own clean-up of the name, which is done here first:
    // the whole path, backslashes, no "." or ".." steps.
    const DWORD size = ::GetFullPathNameW(text.c_str(), 0, nullptr, nullptr);
    std::wstring whole(size, L'\0');
    const DWORD length = ::GetFullPathNameW(text.c_str(), size, whole.data(), nullptr);
    if (length == 0 || length >= size) return text;
    whole.resize(length);
    if (whole.starts_with(L"\\\\")) return std::wstring(kPrefix) + L"UNC" + whole.substr(1);
    return std::wstring(kPrefix) + whole;
}

}  // namespace tembrix::platform
