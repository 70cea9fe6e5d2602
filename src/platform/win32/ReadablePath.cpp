/*
 * Turns a native UTF-16 path into UTF-8 text that can be shown even when the name is not valid
 * UTF-16. Each unit is either joined with its partner into one code point, spelled out as an
 * escape if it is half of a pair, or encoded directly. The result is for reading: an escape cannot
 * be told from the same characters in a real name.
 */
#include "platform/ReadablePath.h"

#include <cstdint>

namespace tembrix::platform {
namespace {

// The leading byte tells the length, the others carry six bits each: 0x4E2D becomes E4 B8 AD.
void appendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isHigh(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string readablePath(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::wstring& units = path.native();
    std::string text;
    for (std::size_t at = 0; at < units.size(); ++at) {
        const std::uint32_t unit = static_cast<std::uint16_t>(units[at]);
        // The bound is tested first, as a high unit may be the last one.
        if (isHigh(unit) && at + 1 < units.size() &&
            isLow(static_cast<std::uint16_t>(units[at + 1]))) {
            const std::uint32_t low = static_cast<std::uint16_t>(units[++at]);
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (isHigh(unit) || isLow(unit)) {
            text.append("\\u");
            for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(unit >> shift) & 0xF];
        } else {
            appendUtf8(text, unit);
        }
    }
    return text;
}

}  // namespace tembrix::platform
