#pragma once

#include <string>
#include <string_view>

namespace tembrix::platform {

// The program's text <-> UTF-16 for the wide Windows calls, which are the only ones that
// reach every name. The text is UTF-8 generalised to carry an unpaired surrogate too (three
// bytes, ED A0..BF 80..BF), as names on Windows may hold one: a name goes to UTF-8 and back
// unchanged. Bytes that are neither come back as U+FFFD.
std::wstring widen(std::string_view text);
std::string narrow(std::wstring_view utf16);

}  // namespace tembrix::platform
