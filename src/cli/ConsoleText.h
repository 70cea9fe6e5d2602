#pragma once

#include <string>

namespace tembrix::cli {

// The batch's text `source`, written in Chinese in `context`, in the language of the console's
// user: as written for Chinese, else its English form. The console program's text lookup.
std::string consoleText(const char* context, const char* source);

}  // namespace tembrix::cli
