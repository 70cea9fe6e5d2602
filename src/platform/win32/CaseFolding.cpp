#include "platform/CaseFolding.h"

#include <windows.h>

#include "platform/Utf8Path.h"

namespace tembrix::platform {

std::string foldedCase(std::string_view text) {
    std::wstring wide = pathFromUtf8(text).wstring();
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    std::wstring folded(wide.size(), L'\0');
    // Lower case keeps a string's length in the invariant locale, which has no special cases.
    if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, wide.c_str(), size, folded.data(),
                        size, nullptr, nullptr, 0) != size)
        return std::string(text);
    return utf8FromPath(folded);
}

}  // namespace tembrix::platform
