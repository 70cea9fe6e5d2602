/*
 * Finds an English text by searching the table from its start for the first entry whose context
 * and source both match byte for byte.
 */
#include "text/EnglishText.h"

#include <algorithm>

namespace tembrix::text {

const char* englishText(std::string_view context, std::string_view source) {
    const auto texts = englishTexts();
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const EnglishText& text) {
        return text.context == context && text.source == source;
    });
    return found == texts.end() ? nullptr : found->english;
}

}  // namespace tembrix::text
