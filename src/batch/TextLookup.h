#pragma once

#include <initializer_list>
#include <string>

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

// `text` with %1, %2, ... replaced by the arguments in order, as translated texts number them.
std::string fillIn(std::string text, std::initializer_list<std::string> arguments);

}  // namespace tembrix::batch
