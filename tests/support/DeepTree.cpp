/*
 * Builds folder chains by stepping from one directory descriptor to the next, so that each step
 * down names a single short folder, and leaves their removal to rm.
 */
#include "DeepTree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace tembrix::testing {

void makeDeepTree(const std::filesystem::path& folder, int levels, const std::string& name) {
    int level = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < levels && level >= 0; ++i) {
        if (::mkdirat(level, "deeper", 0755) != 0) throw std::runtime_error("mkdirat failed");
        // At i == 1 `level` is folder/deeper, so the file lands there; with fewer than two levels
        // none is made.
        if (i == 1) ::close(::openat(level, name.c_str(), O_CREAT | O_WRONLY, 0644));
        const int next = ::openat(level, "deeper", O_RDONLY | O_DIRECTORY);
        ::close(level);
        level = next;
    }
    if (level < 0) throw std::runtime_error("openat failed");
    ::close(level);
}

void removeDeepTree(const std::filesystem::path& folder) {
    // rm works its way down folder by folder.
    if (std::system(("rm -rf '" + (folder / "deeper").string() + "'").c_str()) != 0)
        throw std::runtime_error("rm failed");
}

}  // namespace tembrix::testing
