#include "platform/WholePath.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tembrix::platform {
namespace {

// Whether every name of `rest` means the same file without the "\\?\" form, which lets the
// system drop a name's trailing dots and blanks and read "." and ".." as steps.
bool samePlainly(std::wstring_view rest) {
    for (std::size_t start = 0; start <= rest.size();) {
        const std::size_t end = std::min(rest.find_first_of(L"\\/", start), rest.size());
        const std::wstring_view name = rest.substr(start, end - start);
        if (!name.empty() && (name.back() == L'.' || name.back() == L' ')) return false;
        start = end + 1;
    }
    return true;
}

// The ordinary form of a "\\?\" path of a drive or a share; empty for any other path.
std::wstring plainForm(const std::wstring& text) {
    constexpr std::wstring_view kPrefix = L"\\\\?\\";
    constexpr std::wstring_view kShare = L"UNC\\";
    if (!text.starts_with(kPrefix)) return {};
    const std::wstring_view rest = std::wstring_view(text).substr(kPrefix.size());
    if (!samePlainly(rest)) return {};
    const bool drive =
        rest.size() >= 3 && rest[1] == L':' && rest[2] == L'\\' &&
        ((rest[0] >= L'A' && rest[0] <= L'Z') || (rest[0] >= L'a' && rest[0] <= L'z'));
    if (drive) return std::wstring(rest);
    if (rest.size() > kShare.size() && rest.substr(0, kShare.size()) == kShare)
        return L"\\\\" + std::wstring(rest.substr(kShare.size()));
    return {};
}

}  // namespace

std::filesystem::path wholePath(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    // The standard library makes "\\?\C:\x" into "C:\?\C:\x", so that form never reaches it.
    if (path.native().starts_with(L"\\\\?\\") || path.native().starts_with(L"\\\\.\\")) {
        const std::wstring plain = plainForm(path.native());
        return plain.empty() ? path : std::filesystem::path(plain);
    }
    return std::filesystem::absolute(path, error);
}

}  // namespace tembrix::platform
