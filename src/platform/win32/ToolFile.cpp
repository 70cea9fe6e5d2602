/*
 * Gives the suffix of Windows executables and hides a file through its attributes, with a failed
 * call returned as a Windows error.
 */
#include "platform/ToolFile.h"

#include <windows.h>

#include "platform/win32/LongPath.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {

std::string_view executableSuffix() {
    return ".exe";
}

std::error_code hideToolFile(const std::filesystem::path& file) {
    if (!::SetFileAttributesW(systemPath(file).c_str(), FILE_ATTRIBUTE_HIDDEN))
        return lastWindowsError();
    return {};
}

}  // namespace tembrix::platform
