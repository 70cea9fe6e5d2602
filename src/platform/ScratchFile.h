#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/AtomicFileWriter.h"

namespace tembrix::platform {

// An unnamed file for bytes that are written once and then copied into an output whose start
// can only be written after them. It lies in the output's folder, so it stays on the output's
// file system and outside any other folder, and vanishes when closed, even after a crash
// (only where the system has no unnamed files can a crash at the wrong moment leave one).
class ScratchFile {
  public:
    explicit ScratchFile(std::filesystem::path folder);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::error_code open();
    std::error_code write(const void* data, std::size_t size);
    // Appends everything written so far to `out`.
    std::error_code copyTo(AtomicFileWriter& out) const;

    std::uint64_t size() const { return size_; }

  private:
    std::filesystem::path folder_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace tembrix::platform
