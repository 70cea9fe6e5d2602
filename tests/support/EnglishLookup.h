#pragma once

#include <string>

#include "text/EnglishText.h"

namespace tembrix::testing {

// A text as an English interface shows it: its English form, or the source where it has none.
// For the batch's setTextLookup(); the binary that uses it links the text library.
inline std::string englishLookup(const char* context, const char* source) {
    const char* english = text::englishText(context, source);
    return english != nullptr ? english : source;
}

}  // namespace tembrix::testing
