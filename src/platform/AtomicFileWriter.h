#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace tembrix::platform {

// Writes a file so that the target only ever holds a complete file: the bytes go to a
// temporary file in the target's folder, which is renamed over the target on commit().
// A writer destroyed without a successful commit() removes its temporary file and leaves
// any earlier target as it was.
class AtomicFileWriter {
  public:
    // `mode` is the new file's permission bits before the umask.
    explicit AtomicFileWriter(std::filesystem::path target, mode_t mode = 0666);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    std::error_code open();
    std::error_code write(const void* data, std::size_t size);
    // Overwrites bytes already written, such as a header whose sizes are known only at the end.
    std::error_code writeAt(std::uint64_t offset, const void* data, std::size_t size);
    std::error_code commit();

    const std::filesystem::path& target() const { return target_; }

  private:
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    mode_t mode_;
    int fd_ = -1;
};

}  // namespace tembrix::platform
