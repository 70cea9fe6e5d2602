#pragma once

#include <cstdint>
#include <string>

#include "fuztool/ByteArray.h"
#include "fuztool/FileReference.h"
#include "platform/ReadOnlyFile.h"

namespace tembrix::fuztool {

// An input opened for one routine and closed when it returns. Opening refuses a file the
// format cannot hold; every failure is a FuzToolError that names the file and the reason.
class InputFile {
  public:
    explicit InputFile(const FileReference& file);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::int64_t size() const { return size_; }
    ByteArray read(std::int64_t offset, std::int64_t count) const;
    // Like read(), but always into a buffer of its own, never a mapping: for bytes that must
    // outlive the open file.
    ByteArray copy(std::int64_t offset, std::int64_t count) const;

  private:
    ByteArray readMapped(std::int64_t offset, std::int64_t count) const;
    ByteArray readIntoBuffer(std::int64_t offset, std::int64_t count) const;
    static std::string endedEarly(std::int64_t count);
    [[noreturn]] void fail(const std::string& reason) const;

    const FileReference& file_;
    platform::ReadOnlyFile input_;
    std::int64_t size_ = 0;
};

}  // namespace tembrix::fuztool
