#include "platform/DirectorySearch.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/win32/WideText.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

wchar_t lowerAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool endsWithIgnoringCase(std::wstring_view name, std::wstring_view suffix) {
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(),
                      [](wchar_t a, wchar_t b) { return lowerAscii(a) == lowerAscii(b); });
}

struct SearchCloser {
    void operator()(HANDLE search) const { ::FindClose(search); }
};

// A folder of its own, not a link or junction to one elsewhere.
bool isRealDirectory(const WIN32_FIND_DATAW& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
           (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

// Adds the matching entries of one folder to `entries` and, when `subfolders` is given, its
// real sub-folders to it.
std::error_code searchFolder(const std::filesystem::path& folder, std::string_view extension,
                             std::vector<std::filesystem::path>& entries,
                             std::vector<std::filesystem::path>* subfolders) {
    const std::wstring suffix = widen(extension);
    // Every entry, then the suffix test on the long name: a wildcard search would also match
    // through short 8.3 names ("a.fuzz" as "A~1.FUZ").
    WIN32_FIND_DATAW entry{};
    const HANDLE first =
        ::FindFirstFileExW((folder / L"*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE) return lastWindowsError();
    std::unique_ptr<void, SearchCloser> search(first);
    do {
        const std::wstring_view name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        if (endsWithIgnoringCase(name, suffix)) entries.push_back(folder / name);
        if (subfolders && isRealDirectory(entry)) subfolders->push_back(folder / name);
    } while (::FindNextFileW(first, &entry));
    if (::GetLastError() != ERROR_NO_MORE_FILES) return lastWindowsError();
    return {};
}

// Without links and junctions a folder tree has no cycles, so no folder comes up twice.
std::error_code searchTree(const std::filesystem::path& folder, std::string_view extension,
                           std::vector<std::filesystem::path>& entries,
                           std::filesystem::path& failedFolder) {
    std::vector<std::filesystem::path> subfolders;
    if (auto error = searchFolder(folder, extension, entries, &subfolders)) {
        failedFolder = folder;
        return error;
    }
    for (const auto& subfolder : subfolders) {
        if (auto error = searchTree(subfolder, extension, entries, failedFolder)) return error;
    }
    return {};
}

}  // namespace

std::vector<std::filesystem::path> findEntriesWithExtension(const std::filesystem::path& folder,
                                                            std::string_view extension,
                                                            std::error_code& error) {
    std::vector<std::filesystem::path> entries;
    error = searchFolder(folder, extension, entries, nullptr);
    return entries;
}

std::vector<std::filesystem::path> findEntriesInTree(const std::filesystem::path& folder,
                                                     std::string_view extension,
                                                     std::error_code& error,
                                                     std::filesystem::path& failedFolder) {
    std::vector<std::filesystem::path> entries;
    failedFolder.clear();
    error = searchTree(folder, extension, entries, failedFolder);
    return entries;
}

}  // namespace tembrix::platform
