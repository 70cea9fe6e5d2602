/*
 * Picks the text to show: the source itself under a Chinese interface, otherwise its English entry
 * with the trash word adapted.
 */
#include "platform/win32ui/InterfaceText.h"

#include "platform/TrashWord.h"
#include "text/EnglishText.h"

namespace tembrix::platform {

bool keepsChinese(LANGID interfaceLanguage) {
    return PRIMARYLANGID(interfaceLanguage) == LANG_CHINESE;
}

std::string translate(const char* context, const char* source) {
    // Asked once, on the first call, then kept for the whole run.
    static const bool english = !keepsChinese(::GetUserDefaultUILanguage());
    const char* shown = english ? text::englishText(context, source) : nullptr;
    return shown != nullptr ? withTrashWord(shown) : source;
}

}  // namespace tembrix::platform
