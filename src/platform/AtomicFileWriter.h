#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace tembrix::platform {

// Writes a file so that the target only ever holds a complete file: the bytes go to a
// temporary file in the target's folder, which replaces the target on commit(). Where the
// file system allows it the temporary has no name until commit(), so a process killed
// mid-write leaves nothing behind; elsewhere it is a hidden named file. A writer destroyed
// without a successful commit() removes its temporary and leaves any earlier target as it was.
//
// A target that is a symbolic link is written through: the file it points to is replaced in
// that file's own folder and the link stays. open() refuses (see OutputRefusal) a target that
// is a device, pipe or socket, a link to nothing, or a file without any write permission bit.
class AtomicFileWriter {
  public:
    // Whether a replaced file keeps its own permission bits or takes `mode` like a new one.
    enum class Permissions { KeepTargets, AsGiven };

    // `mode` is a new file's permission bits before the umask.
    explicit AtomicFileWriter(std::filesystem::path target, mode_t mode = 0666,
                              Permissions permissions = Permissions::KeepTargets);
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
    std::error_code resolveDestination();
    std::error_code openUnnamedTemporary();
    std::error_code openNamedTemporary();
    std::error_code nameUnnamedTemporary(bool& named);
    void discard();

    std::filesystem::path target_;
    std::filesystem::path destination_;  // the target with symbolic links followed
    std::filesystem::path temporary_;    // empty while the temporary has no name
    mode_t mode_;
    Permissions permissions_;
    bool replacing_ = false;  // the target was there at open()
    bool keepMode_ = false;
    mode_t keptMode_ = 0;
    int fd_ = -1;
};

}  // namespace tembrix::platform
