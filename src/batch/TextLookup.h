#pragma once

#include <string>

#include "text/FillIn.h"

// Marks a text of a table for the translation tools; it stands for the text itself and is
// shown through `translate` (or Qt's translate) with the same context. Tables shared with the
// Windows front end use it instead of Qt's own macro, so that they do not need Qt.
#define TEMBRIX_TRANSLATE_NOOP(context, source) source

namespace tembrix::batch {

// The batch run writes its texts in Chinese; the user interface may put them into the
// user's language. A lookup gets the context and the Chinese text, both UTF-8, and returns
// the text to show.
using TextLookup = std::string (*)(const char* context, const char* sourceText);

// Installs the lookup every later `translate` goes through; none shows the texts as written.
void setTextLookup(TextLookup lookup);

// The text to show for `sourceText`. Called with literals, so the translation tools find them.
std::string translate(const char* context, const char* sourceText);

// Texts with numbered arguments are filled in the same way everywhere.
using text::fillIn;

}  // namespace tembrix::batch
