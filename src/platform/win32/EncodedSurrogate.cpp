#include "platform/EncodedSurrogate.h"

namespace tembrix::platform {

std::optional<std::uint16_t> encodedSurrogateAt(std::string_view text, std::size_t at) {
    if (at + kEncodedSurrogateLength > text.size()) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    if (byte(0) != 0xED || byte(1) < 0xA0 || byte(1) > 0xBF || (byte(2) & 0xC0) != 0x80)
        return std::nullopt;
    return static_cast<std::uint16_t>(0xD000 | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
}

}  // namespace tembrix::platform
