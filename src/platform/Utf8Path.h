#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tembrix::platform {

// Paths travel through the program as UTF-8 text, and each path comes back from its text as
// it was. On Linux the text is the name's own bytes, valid UTF-8 or not. On Windows it is
// UTF-8 generalised to carry the unpaired UTF-16 surrogates a name there may hold (see
// EncodedSurrogate.h), never the system's narrow code page, which mangles every name outside
// ASCII. Text for a person to read comes from ReadablePath.h instead.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace tembrix::platform
