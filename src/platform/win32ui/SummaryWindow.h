#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/UserInterface.h"

namespace tembrix::platform {

// A message with details, owned by `owner`: its text beside the warning icon where it warns,
// the details in a list that scrolls, and buttons to copy the list, save it as a text file
// and close. The text shows all of its lines and the list scrolls; on a low screen the list
// gives up height first, down to six lines, then the text, which then scrolls too, so the
// buttons stay on it.
void showSummaryWindow(HWND owner, const std::wstring& caption, const Message& message);

// Writes `text` (UTF-8, lines ended by \n) as a UTF-8 text file with Windows line ends,
// replacing an earlier file only by the complete new one.
std::error_code writeListFile(const std::filesystem::path& file, const std::string& text);

}  // namespace tembrix::platform
