/*
 * Lists the entries of one folder whose names end in a given suffix, in whatever order the
 * directory yields them. The suffix is compared as plain text, so the caller's extension needs its
 * dot: "txt" would also match "notxt". Entry types are not looked at, so a folder with a matching
 * name is returned too.
 */
#include "platform/DirectorySearch.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>

namespace tembrix::platform {
namespace {

bool endsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    // Without this check the iterator below would start before the beginning of a short name.
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char holding a non-ASCII byte
        // may have.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::vector<std::filesystem::path> findEntriesWithExtension(const std::filesystem::path& folder,
                                                            std::string_view extension,
                                                            std::error_code& error) {
    error.clear();
    std::vector<std::filesystem::path> entries;
    std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.c_str()), &::closedir);
    if (!directory) {
        error.assign(errno, std::system_category());
        return entries;
    }
    // readdir rather than directory_iterator: it keeps the directory's own order and
    // never follows or stats entries it does not need.
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (endsWithIgnoringCase(name, extension)) entries.push_back(folder / name);
    }
    return entries;
}

}  // namespace tembrix::platform
