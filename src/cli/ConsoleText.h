#pragma once

#include <string>

namespace tembrix::cli {

// The batch's text `source`, written in Chinese in `context`, in the language of the console's
// user: as written for Chinese, else its English form in this system's word for the trash
// (the Recycle Bin on Windows); a text that names a control of the window in the console's
// words (the -r option for "Include sub-folders"). The console program's text lookup.
std::string consoleText(const char* context, const char* source);

}  // namespace tembrix::cli
