#pragma once

#include <filesystem>
#include <string>

namespace tembrix::testing {

// A fresh tmpfs mounted on a new folder for the length of a test, so that file system limits
// (name length, a full disk, a read-only home) are the test's own. Only root may mount;
// elsewhere `mounted()` is false and the test skips.
class TmpfsMount {
  public:
    explicit TmpfsMount(const std::string& options = "size=4m");
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }
    // Remounts it read-only, or writable again.
    void setReadOnly(bool readOnly);

  private:
    std::filesystem::path path_;
    std::string options_;
    bool mounted_ = false;
};

inline constexpr const char* kNeedsRootToMount = "needs root to mount a tmpfs of its own";

}  // namespace tembrix::testing
