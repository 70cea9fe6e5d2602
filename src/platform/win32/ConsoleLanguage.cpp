#include "platform/ConsoleLanguage.h"

#include <windows.h>

namespace tembrix::platform {

bool consoleReadsChinese() {
    return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_CHINESE;
}

}  // namespace tembrix::platform
