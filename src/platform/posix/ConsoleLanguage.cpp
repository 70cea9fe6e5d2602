/*
 * The first of the locale variables that is set and not empty decides: LC_ALL=C outweighs
 * LANG=zh_CN.UTF-8.
 */
#include "platform/ConsoleLanguage.h"

#include <cstdlib>
#include <string_view>

namespace tembrix::platform {

bool consoleReadsChinese() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("zh");
    }
    return false;
}

}  // namespace tembrix::platform
