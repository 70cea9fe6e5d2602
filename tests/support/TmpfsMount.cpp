/*
 * Ties a tmpfs to an object's lifetime: the constructor makes a folder and mounts on it, the
 * destructor unmounts before removing it, and the stored options are passed again on a remount.
 */
#include "TmpfsMount.h"

#include <sys/mount.h>

#include <random>

namespace tembrix::testing {

TmpfsMount::TmpfsMount(const std::string& options) : options_(options) {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("tembrix-tmpfs-" + std::to_string(random()));
    std::filesystem::create_directory(path_);
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options_.c_str()) == 0;
}

TmpfsMount::~TmpfsMount() {
    // MNT_DETACH lets the unmount succeed while files in it are still open.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

void TmpfsMount::setReadOnly(bool readOnly) {
    ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
            options_.c_str());
}

}  // namespace tembrix::testing
