#include "platform/FolderListing.h"

#include <windows.h>

#include <memory>

#include "platform/win32/LongPath.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

struct SearchCloser {
    void operator()(HANDLE search) const { ::FindClose(search); }
};

// A folder of its own, not a link or junction to one elsewhere.
bool isRealDirectory(const WIN32_FIND_DATAW& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
           (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

}  // namespace

std::error_code listFolder(const std::filesystem::path& folder, bool withFolders,
                           const FolderEntryVisitor& visit) {
    // Every entry, the suffix test then goes by the long name: a wildcard search would also
    // match through short 8.3 names ("a.fuzz" as "A~1.FUZ").
    WIN32_FIND_DATAW entry{};
    const HANDLE first =
        ::FindFirstFileExW(systemPath(folder / L"*").c_str(), FindExInfoBasic, &entry,
                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE) return lastWindowsError();
    std::unique_ptr<void, SearchCloser> search(first);
    do {
        const NativeName name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        visit(name, withFolders && isRealDirectory(entry));
    } while (::FindNextFileW(first, &entry));
    if (::GetLastError() != ERROR_NO_MORE_FILES) return lastWindowsError();
    return {};
}

// Without links and junctions a folder tree has no cycles, so no folder comes up twice.
std::optional<FolderIdentity> folderIdentity(const std::filesystem::path&) {
    return std::nullopt;
}

}  // namespace tembrix::platform
