#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/AtomicFileWriter.h"

namespace tembrix::platform {

// Bytes that are written once and then copied into an output whose start can only be written
// after them. The first kHeldInMemory bytes stay in memory, so a short output costs no file;
// the rest goes to an unnamed file made in the output's folder when they come, so it stays on
// the output's file system and outside any other folder, and vanishes when closed, even after
// a crash (only where the system has no unnamed files can a crash at the wrong moment leave
// one).
class ScratchFile {
  public:
    static constexpr std::size_t kHeldInMemory = 256 * 1024;

    explicit ScratchFile(std::filesystem::path folder);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Fails with the system's reason when the file cannot be made or written.
    std::error_code write(const void* data, std::size_t size);
    // Appends everything written so far to `out`.
    std::error_code copyTo(AtomicFileWriter& out) const;

    std::uint64_t size() const { return held_.size() + fileSize_; }

  private:
    std::error_code openFile();
    // Appends the file's `fileSize_` bytes to `out`.
    std::error_code copyFileTo(AtomicFileWriter& out) const;

    std::filesystem::path folder_;
    std::vector<std::uint8_t> held_;
    int fd_ = -1;
    std::uint64_t fileSize_ = 0;
};

}  // namespace tembrix::platform
