#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tembrix::platform {

// One argument as the C runtime and CommandLineToArgvW read it back: options and numbers
// stay bare, anything else goes in double quotes, with the backslashes before a quote (or
// before the closing quote) doubled. For the tools' paths this is the usual "-e "C:\a.fuz""
// line.
std::wstring quotedArgument(std::wstring_view argument);

// The program in quotes, then each argument, separated by single blanks.
std::wstring commandLineText(std::wstring_view program, const std::vector<std::string>& arguments);

}  // namespace tembrix::platform
