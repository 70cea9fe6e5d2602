#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace tembrix::platform {

// An existing file opened for reading at any offset, closed on destruction.
class ReadOnlyFile {
  public:
    ReadOnlyFile() = default;
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    std::error_code open(const std::filesystem::path& file);

    // Whether it is a plain file rather than a folder, a device or a pipe.
    bool isRegular() const { return regular_; }
    std::int64_t size() const { return size_; }
    // Reads up to `count` bytes at `offset`; `got` is 0 at the end of the file only.
    std::error_code readAt(std::int64_t offset, void* buffer, std::size_t count,
                           std::size_t& got) const;
    // The C runtime descriptor, for mapping.
    int descriptor() const { return fd_; }

  private:
    int fd_ = -1;
    bool regular_ = false;
    std::int64_t size_ = 0;
};

}  // namespace tembrix::platform
