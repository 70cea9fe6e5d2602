#pragma once

#include <windows.h>

#include <string>

namespace tembrix::platform {

// Chinese interface languages keep the texts as written; every other one gets English.
bool keepsChinese(LANGID interfaceLanguage);

// The text to show for `source`, written in Chinese in `context`, in the language of the
// user's interface (`GetUserDefaultUILanguage`); UTF-8. Also the batch run's text lookup.
std::string translate(const char* context, const char* source);

}  // namespace tembrix::platform
