/*
 * Creates a directory for the running process under XDG_RUNTIME_DIR or else the system's temporary
 * folder, and removes those whose process is gone. The two halves meet in the name: makeUnique
 * writes the process id into it and creatorOf reads it back, so they must change together. A
 * separate check judges a directory by its owner and mode bits.
 */
#include "PrivateDirectory.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProcessIdentity.h"

namespace tembrix::platform {
namespace {

constexpr std::string_view kPrefix = "tembrix-";

// An unset and an empty variable both give an empty path, which the callers take as no runtime
// folder.
std::filesystem::path runtimeBase() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime ? std::filesystem::path(runtime) : std::filesystem::path();
}

std::filesystem::path makeUnique(const std::filesystem::path& base) {
    std::string pattern =
        (base / (std::string(kPrefix) + std::to_string(currentProcessId()) + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp creates the directory with mode 0700.
    if (::mkdtemp(buffer.data()) == nullptr) return {};
    return std::filesystem::path(buffer.data());
}

// The process id in a name that makeUnique gave, or 0 for any other name.
unsigned long creatorOf(std::string_view name) {
    if (!name.starts_with(kPrefix)) return 0;
    name.remove_prefix(kPrefix.size());
    unsigned long id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // What follows the number must be a dash and six more characters: "tembrix-123-aB3xYz" gives
    // 123, "tembrix-123" gives 0.
    const std::string_view rest(end, static_cast<std::size_t>(name.data() + name.size() - end));
    return error == std::errc() && rest.size() == 7 && rest.front() == '-' ? id : 0;
}

// lstat does not follow links, so a symbolic link with a matching name is not taken for a
// directory.
bool isOwnDirectory(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid();
}

void removeStaleDirectoriesIn(const std::filesystem::path& base) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const unsigned long creator = creatorOf(entry.path().filename().string());
        if (creator != 0 && !processIsRunning(creator) && isOwnDirectory(entry.path()))
            std::filesystem::remove_all(entry.path(), error);
    }
}

}  // namespace

std::filesystem::path createPrivateDirectory(std::error_code& error) {
    error.clear();
    if (const auto runtime = runtimeBase(); !runtime.empty()) {
        // A failure here goes unreported; the temporary folder is tried next.
        if (auto directory = makeUnique(runtime); !directory.empty()) return directory;
    }
    auto temporary = std::filesystem::temp_directory_path(error);
    if (error) return {};
    auto directory = makeUnique(temporary);
    if (directory.empty()) error.assign(errno, std::system_category());
    return directory;
}

void removeStalePrivateDirectories() {
    // Both bases are searched because createPrivateDirectory may have used either.
    if (const auto runtime = runtimeBase(); !runtime.empty()) removeStaleDirectoriesIn(runtime);
    std::error_code error;
    const auto temporary = std::filesystem::temp_directory_path(error);
    if (!error) removeStaleDirectoriesIn(temporary);
}

bool isSafeForPrograms(const std::filesystem::path& directory) {
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    // The owner must be the effective user or root, and mode 0755 passes while 0775 does not.
    const bool trustedOwner = status.st_uid == ::geteuid() || status.st_uid == 0;
    return trustedOwner && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace tembrix::platform
