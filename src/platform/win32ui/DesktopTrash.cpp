/*
 * Supplies the desktop's trash as a new RecycleBinTrash that the caller owns.
 */
#include "platform/DesktopTrash.h"

#include "platform/win32ui/RecycleBinTrash.h"

namespace tembrix::platform {

std::unique_ptr<FileTrash> desktopTrash() {
    return std::make_unique<RecycleBinTrash>();
}

}  // namespace tembrix::platform
