#pragma once

#include <span>
#include <string_view>

namespace tembrix::text {

// One text of the program: the context and the Chinese source it is written with, and its
// English form, all UTF-8.
struct EnglishText {
    const char* context;
    const char* source;
    const char* english;
};

// Every finished English text, made from the Qt translation file when the program is built,
// so that the parts without Qt read the same texts as the Qt front end.
std::span<const EnglishText> englishTexts();

// The English form of `source` in `context`, or null where it has none.
const char* englishText(std::string_view context, std::string_view source);

}  // namespace tembrix::text
