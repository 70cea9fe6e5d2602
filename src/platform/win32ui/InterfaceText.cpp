#include "platform/win32ui/InterfaceText.h"

#include <string_view>

#include "text/EnglishText.h"

namespace tembrix::platform {

bool keepsChinese(LANGID interfaceLanguage) {
    return PRIMARYLANGID(interfaceLanguage) == LANG_CHINESE;
}

std::string translate(const char* context, const char* source) {
    static const bool english = !keepsChinese(::GetUserDefaultUILanguage());
    const char* shown = english ? text::englishText(context, source) : nullptr;
    if (shown == nullptr) return source;
    // The English texts name the desktop's trash as Linux does; Windows calls its own the
    // Recycle Bin (the Chinese word is the same on both).
    std::string text = shown;
    static constexpr std::string_view kTrash = "trash";
    static constexpr std::string_view kRecycleBin = "Recycle Bin";
    for (auto at = text.find(kTrash); at != std::string::npos;
         at = text.find(kTrash, at + kRecycleBin.size()))
        text.replace(at, kTrash.size(), kRecycleBin);
    return text;
}

}  // namespace tembrix::platform
