#include "platform/FileDeletion.h"

#include <windows.h>

#include "platform/win32/LongPath.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {

std::error_code deletionRefusal(const std::filesystem::path& entry) {
    const DWORD attributes = ::GetFileAttributesW(systemPath(entry).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return lastWindowsError();
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::make_error_code(std::errc::is_a_directory);
    // The read-only attribute is what Windows has for a file without write permission; it
    // is kept even for an administrator, who could clear the attribute first.
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

std::error_code deleteEntry(const std::filesystem::path& entry) {
    if (const auto refusal = deletionRefusal(entry)) return refusal;
    // A symbolic link is removed itself, never its target.
    if (!::DeleteFileW(systemPath(entry).c_str())) return lastWindowsError();
    return {};
}

}  // namespace tembrix::platform
