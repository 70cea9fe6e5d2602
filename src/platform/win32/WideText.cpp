/*
 * Converts between the program's text and UTF-16 by cutting it at the surrogates that the Windows
 * converters cannot carry. The runs between them go through those converters, while each such
 * surrogate is converted by hand. In both directions runStart marks the first unit not yet
 * converted, and the last run is added after the loop.
 */
#include "platform/win32/WideText.h"

#include <windows.h>

#include "platform/EncodedSurrogate.h"

namespace tembrix::platform {
namespace {

// Windows converts only well-formed text; the unpaired surrogates in between are taken
// apart and put back around it.
std::wstring widenWellFormed(std::string_view utf8) {
    // The converter treats a length of 0 as an error, so empty text never reaches it.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // The first call only measures. As the length is given, no terminating null is counted.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string narrowWellFormed(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int size = static_cast<int>(utf16.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

bool isHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A high surrogate needs a low one right after it, a low one a high one right before it. In D800
// D800 DC00 the first unit is unpaired and the other two are a pair.
bool isUnpaired(std::wstring_view utf16, std::size_t at) {
    if (isHighSurrogate(utf16[at])) return at + 1 == utf16.size() || !isLowSurrogate(utf16[at + 1]);
    return isLowSurrogate(utf16[at]) && (at == 0 || !isHighSurrogate(utf16[at - 1]));
}

}  // namespace

std::wstring widen(std::string_view text) {
    std::wstring wide;
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto surrogate = encodedSurrogateAt(text, at);
        if (!surrogate) {
            ++at;
            continue;
        }
        // The run before the surrogate goes first to keep the order; it is empty when two
        // surrogates adjoin.
        wide += widenWellFormed(text.substr(runStart, at - runStart));
        wide += static_cast<wchar_t>(*surrogate);
        at += kEncodedSurrogateLength;
        runStart = at;
    }
    return wide + widenWellFormed(text.substr(runStart));
}

std::string narrow(std::wstring_view utf16) {
    std::string text;
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        if (!isUnpaired(utf16, at)) continue;
        text += narrowWellFormed(utf16.substr(runStart, at - runStart));
        const auto unit = static_cast<std::uint16_t>(utf16[at]);
        // The unit's 16 bits are split 4, 6 and 6 over three bytes: 0xDC01 becomes ED B0 81.
        text += static_cast<char>(0xE0 | (unit >> 12));
        text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (unit & 0x3F));
        runStart = at + 1;
    }
    return text + narrowWellFormed(utf16.substr(runStart));
}

}  // namespace tembrix::platform
