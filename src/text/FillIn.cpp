#include "text/FillIn.h"

#include <string_view>

namespace tembrix::text {
namespace {

// The code point that a UTF-8 text begins with; 0 where it does not begin with a whole one.
char32_t firstCodePoint(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (text.size() < length) return 0;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i)
        point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return point;
}

// The code point that a UTF-8 text ends with.
char32_t lastCodePoint(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    return start == 0 ? 0 : firstCodePoint(text.substr(start - 1));
}

// Han characters and the punctuation set with them, full-width forms too.
bool isChinese(char32_t point) {
    return (point >= 0x3000 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
           (point >= 0xFF00 && point <= 0xFFEF);
}

bool isChineseWord(std::string_view text) {
    if (text.empty()) return false;
    while (!text.empty()) {
        const char32_t point = firstCodePoint(text);
        if (!isChinese(point)) return false;
        // Every such character lies in the three-byte range of UTF-8.
        text.remove_prefix(3);
    }
    return true;
}

}  // namespace

std::string fillIn(std::string text, std::span<const std::string> arguments) {
    // One pass from left to right, so that an argument holding "%1" is never filled in again.
    std::string result;
    // The argument just filled in ends in a Chinese character: a name with an extension never
    // does, a list such as "fuz、lip 或音频" does.
    bool chineseBefore = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t end = at + 1;
        std::size_t number = 0;
        while (text[at] == '%' && end < text.size() && text[end] >= '0' && text[end] <= '9')
            number = number * 10 + static_cast<std::size_t>(text[end++] - '0');
        if (number >= 1 && number <= arguments.size()) {
            const std::string& value = arguments[number - 1];
            chineseBefore = isChinese(lastCodePoint(value));
            if (isChineseWord(value) && result.ends_with(' ') &&
                isChinese(lastCodePoint(std::string_view(result).substr(0, result.size() - 1))))
                result.pop_back();
            result += value;
            at = end - 1;
            continue;
        }
        const bool spaceAfterWord =
            chineseBefore && text[at] == ' ' &&
            isChinese(firstCodePoint(std::string_view(text).substr(at + 1)));
        chineseBefore = false;
        if (!spaceAfterWord) result += text[at];
    }
    return result;
}

std::string fillIn(std::string text, std::initializer_list<std::string> arguments) {
    return fillIn(std::move(text),
                  std::span<const std::string>(arguments.begin(), arguments.size()));
}

}  // namespace tembrix::text
