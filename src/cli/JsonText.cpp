#include "cli/JsonText.h"

#include <cstdio>

#include "platform/EncodedSurrogate.h"

namespace tembrix::cli {
namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // C0 and C1 could only begin overlong forms, and F5 and above would pass U+10FFFF, so these
    // leads get no length, like a continuation byte standing alone.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
    // At the end of the text there may be no second byte, so the lead stands in for it. The leads
    // tested below are longer sequences, whose second byte is known to exist by now.
    const auto second = static_cast<unsigned char>(text[at + 1 < text.size() ? at + 1 : at]);
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

std::string codeUnit(unsigned value) {
    // Room for the backslash, the u, four hex digits and the terminator, so `value` must not pass
    // 0xFFFF.
    char code[8];
    std::snprintf(code, sizeof code, "\\u%04x", value);
    return code;
}

std::string escaped(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    if (static_cast<unsigned char>(c) >= 0x20) return std::string(1, c);
    return codeUnit(static_cast<unsigned>(c));
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(text, at);
        if (const auto surrogate = platform::encodedSurrogateAt(text, at)) {
            json += codeUnit(*surrogate);
            at += platform::kEncodedSurrogateLength;
        } else if (length == 0) {
            // The byte 0x80 + n as U+DC80 + n, which Python's surrogateescape turns back into it.
            json += codeUnit(0xDC00 | static_cast<unsigned char>(text[at]));
            ++at;
        } else if (length == 1) {
            json += escaped(text[at++]);
        } else {
            json.append(text.substr(at, length));
            at += length;
        }
    }
    return json + "\"";
}

std::string jsonNumber(const std::optional<double>& value) {
    if (!value) return "null";
    char text[32];
    // Ten significant digits without trailing zeros: 0.25 is written as 0.25, not 0.250000.
    std::snprintf(text, sizeof text, "%.10g", *value);
    return text;
}

}  // namespace tembrix::cli
