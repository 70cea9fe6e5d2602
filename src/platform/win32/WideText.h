#pragma once

#include <string>
#include <string_view>

namespace tembrix::platform {

// UTF-8 <-> UTF-16 for the wide Windows calls, which are the only ones that reach every name.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace tembrix::platform
