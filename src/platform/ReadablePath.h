#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tembrix::platform {

// A path as text for a person to read, in UTF-8. The path itself stays as the system holds
// it; only what cannot be shown is written out: a byte that is no part of valid UTF-8 as
// "\xFF" on Linux, an unpaired UTF-16 surrogate as "\uD800" on Windows.
std::string readablePath(const std::filesystem::path& path);

// Text that should be UTF-8, such as a tool's message naming a file, with every byte that is
// no part of valid UTF-8 written as "\xFF"; on Windows an unpaired surrogate that the text
// carries (see EncodedSurrogate.h) is written as "\uD800", as in readablePath.
std::string readableText(std::string_view bytes);

}  // namespace tembrix::platform
