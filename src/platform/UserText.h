#pragma once

#include <initializer_list>
#include <string>

// Marks a text kept in a table for the translation tools; it stands for the text itself and is
// shown through `UserText::translate` with the same context.
#define TEMBRIX_TRANSLATE_NOOP(context, source) source

namespace tembrix::platform {

// The program's own texts are written in Chinese (UTF-8), each under a context that names the
// layer it belongs to, and shown as they stand unless the user interface has installed a
// lookup that gives them in the user's language. For code that cannot use Qt's translator.
class UserText {
  public:
    // Returns the text to show for a source text; called from any thread.
    using Lookup = std::string (*)(const char* context, const char* source);

    // Installed before any batch run starts; nullptr restores the source texts.
    static void setLookup(Lookup lookup);

    static std::string translate(const char* context, const char* source);

    // The text with %1 to %9 replaced by the arguments in one pass, so an argument that itself
    // holds "%2" stays as it is.
    static std::string fill(const std::string& text, std::initializer_list<std::string> arguments);
};

}  // namespace tembrix::platform
