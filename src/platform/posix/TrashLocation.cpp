/*
 * Answers through a trashDirectoryFor call that creates nothing, and drops the reason.
 */
#include "platform/TrashLocation.h"

#include "platform/posix/TrashDirectory.h"

namespace tembrix::platform {

bool hasTrashFor(const std::filesystem::path& folder) {
    std::error_code why;
    return trashDirectoryFor(folder, false, why).has_value();
}

}  // namespace tembrix::platform
