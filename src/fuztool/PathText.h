#pragma once

#include <string>
#include <string_view>

namespace tembrix::fuztool {

// The last dot of the final path component and everything after it; empty without a dot.
std::string_view extensionOf(std::string_view path);

std::string toLowerAscii(std::string_view text);

}  // namespace tembrix::fuztool
