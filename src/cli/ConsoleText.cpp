#include "cli/ConsoleText.h"

#include <cstring>
#include <utility>

#include "batch/TextLookup.h"
#include "platform/ConsoleLanguage.h"
#include "platform/TrashWord.h"
#include "text/EnglishText.h"

namespace tembrix::cli {
namespace {

// The batch's texts that name a control of the window, and the console's words for them.
constexpr std::pair<const char*, const char*> kConsoleWording[] = {
    {"它的子文件夹中有 %1 个 %2 文件，勾选“包括子文件夹”即可包括它们。",
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun",
                            "它的子文件夹中有 %1 个 %2 文件，加上 -r 即可包括它们。")},
};

}  // namespace

std::string consoleText(const char* context, const char* source) {
    for (const auto& [window, console] : kConsoleWording) {
        if (std::strcmp(source, window) == 0) {
            context = "ConsoleRun";
            source = console;
        }
    }
    static const bool english = !platform::consoleReadsChinese();
    const char* shown = english ? text::englishText(context, source) : nullptr;
    return shown != nullptr ? platform::withTrashWord(shown) : source;
}

}  // namespace tembrix::cli
