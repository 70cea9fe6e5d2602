#include "cli/ConsoleText.h"

#include "platform/ConsoleLanguage.h"
#include "text/EnglishText.h"

namespace tembrix::cli {

std::string consoleText(const char* context, const char* source) {
    static const bool english = !platform::consoleReadsChinese();
    const char* shown = english ? text::englishText(context, source) : nullptr;
    return shown != nullptr ? shown : source;
}

}  // namespace tembrix::cli
