#include "platform/PrivateDirectory.h"

#include <windows.h>

#include <random>
#include <string>

#include "platform/win32/WindowsError.h"

namespace tembrix::platform {

std::filesystem::path createPrivateDirectory(std::error_code& error) {
    error.clear();
    // The user's own temporary folder, which by default only the user (and the system and
    // administrators) may enter; a new folder in it inherits that.
    wchar_t base[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, base);
    if (length == 0 || length > MAX_PATH) {
        error = lastWindowsError();
        return {};
    }
    std::random_device device;
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto directory = std::filesystem::path(base) / (L"tembrix-" + std::to_wstring(device()));
        if (::CreateDirectoryW(directory.c_str(), nullptr)) return directory;
        if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    error = lastWindowsError();
    return {};
}

// Windows guards folders with access lists rather than owner and mode bits. A program folder
// the user may write to holds the executable itself, which whoever could swap the tool could
// swap as well; one the user may not write to sends the tool to the private folder anyway.
bool isSafeForPrograms(const std::filesystem::path& directory) {
    const DWORD attributes = ::GetFileAttributesW(directory.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace tembrix::platform
