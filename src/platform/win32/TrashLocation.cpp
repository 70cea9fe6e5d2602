#include "platform/TrashLocation.h"

#include <windows.h>

#include <array>

namespace tembrix::platform {

// The Recycle Bin keeps files of fixed drives only; from removable and network drives the
// shell removes them for good.
bool hasTrashFor(const std::filesystem::path& folder) {
    std::array<wchar_t, MAX_PATH + 1> volume{};
    if (!::GetVolumePathNameW(folder.c_str(), volume.data(), static_cast<DWORD>(volume.size())))
        return false;
    return ::GetDriveTypeW(volume.data()) == DRIVE_FIXED;
}

}  // namespace tembrix::platform
