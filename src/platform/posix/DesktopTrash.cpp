/*
 * Gives the caller sole ownership of a new freedesktop.org trash.
 */
#include "platform/DesktopTrash.h"

#include "platform/posix/FreedesktopTrash.h"

namespace tembrix::platform {

std::unique_ptr<FileTrash> desktopTrash() {
    return std::make_unique<FreedesktopTrash>();
}

}  // namespace tembrix::platform
