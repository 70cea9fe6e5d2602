#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ReadOnlyFile.h"

struct AVIOContext;

namespace tembrix::xwmaconv::container {

// A regular file read in place, a piece at a time, never loaded whole: memory does not grow
// with its length. FFmpeg's demuxers read it through io(). Throws std::runtime_error with the
// reason when the file cannot be opened or read.
class FileInput {
  public:
    explicit FileInput(const std::filesystem::path& file);
    ~FileInput();
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

    // Bytes that can be read: the file's size, or less after limitTo().
    std::int64_t size() const { return size_; }
    // Stops reading at `end`: bytes past what a header announces are never read.
    void limitTo(std::int64_t end);

    // Demuxers read `header` in place of the input's first `replaced` bytes, then the input
    // from there on. readAt() still reads the input itself.
    void replaceStart(std::vector<std::uint8_t> header, std::int64_t replaced);

    // Reads exactly `count` bytes at `offset`; false when the input ends first.
    bool readAt(std::int64_t offset, void* buffer, std::size_t count) const;

    // An I/O context for a demuxer that reads from the start of the input.
    AVIOContext* io();
    // Why a demuxer's read failed, with the system's reason, which FFmpeg only sees as an I/O
    // error; empty while none has.
    const std::string& readFailure() const { return readFailure_; }

  private:
    static int read(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence);
    // The size of what demuxers read.
    std::int64_t viewSize() const;
    bool readView(std::int64_t offset, std::uint8_t* buffer, std::size_t count) const;

    platform::ReadOnlyFile file_;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
    std::vector<std::uint8_t> header_;
    std::int64_t replaced_ = 0;
    AVIOContext* io_ = nullptr;
    std::string readFailure_;
};

}  // namespace tembrix::xwmaconv::container
