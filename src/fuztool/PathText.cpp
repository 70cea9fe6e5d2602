#include "fuztool/PathText.h"

#include <algorithm>
#include <filesystem>

namespace tembrix::fuztool {
namespace {

// A slash everywhere; on Windows a backslash as well, which Linux allows inside a name.
constexpr char kSeparators[] = {'/', static_cast<char>(std::filesystem::path::preferred_separator),
                                '\0'};

}  // namespace

std::string_view extensionOf(std::string_view path) {
    const auto slash = path.find_last_of(kSeparators);
    const auto component = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = component.find_last_of('.');
    return dot == std::string_view::npos ? std::string_view{} : component.substr(dot);
}

std::string toLowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

}  // namespace tembrix::fuztool
