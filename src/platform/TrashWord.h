#pragma once

#include <string>

namespace tembrix::platform {

// An English text in this system's word for the desktop's trash, which the texts name as
// Linux does: unchanged on Linux, "Recycle Bin" for "trash" on Windows. Chinese needs no
// such change: 回收站 is the word on both.
std::string withTrashWord(std::string englishText);

}  // namespace tembrix::platform
