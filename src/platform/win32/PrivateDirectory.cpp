#include "platform/PrivateDirectory.h"

#include <windows.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/ProcessIdentity.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

constexpr std::wstring_view kPrefix = L"tembrix-";

// The user's own temporary folder, which by default only the user (and the system and
// administrators) may enter; a new folder in it inherits that.
std::filesystem::path temporaryBase(std::error_code& error) {
    wchar_t base[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, base);
    if (length == 0 || length > MAX_PATH) {
        error = lastWindowsError();
        return {};
    }
    return std::filesystem::path(std::wstring(base, length));
}

// The process id in a name that createPrivateDirectory gave, or 0 for any other name.
unsigned long creatorOf(std::wstring_view name) {
    if (!name.starts_with(kPrefix)) return 0;
    name.remove_prefix(kPrefix.size());
    const auto dash = name.find(L'-');
    if (dash == 0 || dash == std::wstring_view::npos) return 0;
    unsigned long id = 0;
    for (const wchar_t c : name.substr(0, dash)) {
        if (c < L'0' || c > L'9') return 0;
        id = id * 10 + static_cast<unsigned long>(c - L'0');
    }
    return id;
}

}  // namespace

std::filesystem::path createPrivateDirectory(std::error_code& error) {
    error.clear();
    const auto base = temporaryBase(error);
    if (error) return {};
    std::random_device device;
    const std::wstring prefix = std::wstring(kPrefix) + std::to_wstring(currentProcessId()) + L"-";
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto directory = base / (prefix + std::to_wstring(device()));
        if (::CreateDirectoryW(directory.c_str(), nullptr)) return directory;
        if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    error = lastWindowsError();
    return {};
}

void removeStalePrivateDirectories() {
    std::error_code error;
    const auto base = temporaryBase(error);
    if (error) return;
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const unsigned long creator = creatorOf(entry.path().filename().native());
        if (creator != 0 && !processIsRunning(creator) && entry.is_directory(error))
            std::filesystem::remove_all(entry.path(), error);
    }
}

// Windows guards folders with access lists rather than owner and mode bits. A program folder
// the user may write to holds the executable itself, which whoever could swap the tool could
// swap as well; one the user may not write to sends the tool to the private folder anyway.
bool isSafeForPrograms(const std::filesystem::path& directory) {
    const DWORD attributes = ::GetFileAttributesW(directory.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace tembrix::platform
