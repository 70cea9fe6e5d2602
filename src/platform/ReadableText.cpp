#include <cstdint>

#include "platform/EncodedSurrogate.h"
#include "platform/ReadablePath.h"

namespace tembrix::platform {
namespace {

// The length of the valid UTF-8 character at `text[at]`, or 0 where none starts there.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

void appendHex(std::string& text, unsigned value, int digits) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string readableText(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size();) {
        if (const std::size_t length = characterLength(bytes, at)) {
            text.append(bytes.substr(at, length));
            at += length;
        } else if (const auto surrogate = encodedSurrogateAt(bytes, at)) {
            appendHex(text.append("\\u"), *surrogate, 4);
            at += kEncodedSurrogateLength;
        } else {
            appendHex(text.append("\\x"), static_cast<std::uint8_t>(bytes[at++]), 2);
        }
    }
    return text;
}

}  // namespace tembrix::platform
