#include "platform/ProgramArguments.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include "platform/win32/WideText.h"

namespace tembrix::platform {

// main() gets the arguments in the narrow code page, where Chinese names come out as '?';
// the wide command line holds them whole.
std::vector<std::string> programArguments(int, char**) {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i) result.push_back(narrow(arguments[i]));
    ::LocalFree(arguments);
    return result;
}

bool isHelpSwitch(std::string_view argument) {
    return argument == "-h" || argument == "--help" || argument == "/?";
}

}  // namespace tembrix::platform
