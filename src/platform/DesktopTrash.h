#pragma once

#include <memory>

#include "platform/FileTrash.h"

namespace tembrix::platform {

// The trash the delete commands use on this system: the desktop's trash on Linux, the
// Recycle Bin on Windows.
std::unique_ptr<FileTrash> desktopTrash();

}  // namespace tembrix::platform
