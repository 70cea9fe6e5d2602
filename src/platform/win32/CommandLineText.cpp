/*
 * Joins separate arguments into the single string a Windows process is started with, quoted so
 * that the receiving program splits it back into the same arguments.
 */
#include "platform/win32/CommandLineText.h"

#include <algorithm>

#include "platform/win32/WideText.h"

namespace tembrix::platform {
namespace {

// An empty argument is not bare: without quotes it would vanish from the line.
bool isBare(std::wstring_view argument) {
    return !argument.empty() && std::all_of(argument.begin(), argument.end(), [](wchar_t c) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
               c == L'-';
    });
}

}  // namespace

std::wstring quotedArgument(std::wstring_view argument) {
    if (isBare(argument)) return std::wstring(argument);
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    // Each run of backslashes is copied as it comes, so a quote adds the run's length plus one:
    // a\"b becomes a\\\"b inside the quotes.
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
        } else {
            // Backslashes count literally unless a quote follows them.
            if (c == L'"') quoted.append(backslashes + 1, L'\\');
            backslashes = 0;
        }
        quoted += c;
    }
    quoted.append(backslashes, L'\\');
    return quoted + L"\"";
}

std::wstring commandLineText(std::wstring_view program, const std::vector<std::string>& arguments) {
    std::wstring line = L"\"" + std::wstring(program) + L"\"";
    for (const auto& argument : arguments) line += L" " + quotedArgument(widen(argument));
    return line;
}

}  // namespace tembrix::platform
