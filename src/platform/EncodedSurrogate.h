#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tembrix::platform {

inline constexpr std::size_t kEncodedSurrogateLength = 3;

// On Windows a name may hold an unpaired UTF-16 surrogate, and the program's text carries
// one as the three bytes UTF-8 would give its value (ED A0..BF 80..BF): returns the surrogate
// whose bytes start at `text[at]`. On Linux text is the name's own bytes, where those three
// are no character: returns nothing.
std::optional<std::uint16_t> encodedSurrogateAt(std::string_view text, std::size_t at);

}  // namespace tembrix::platform
