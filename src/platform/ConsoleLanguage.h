#pragma once

namespace tembrix::platform {

// Whether a console program speaks to its user in Chinese, the language its texts are written
// in: on Linux when the locale that decides messages (LC_ALL, else LC_MESSAGES, else LANG) is
// a Chinese one, on Windows when the user's interface language is Chinese. Everyone else reads
// English.
bool consoleReadsChinese();

}  // namespace tembrix::platform
