#pragma once

#include <cstddef>
#include <cstdint>
#include <system_error>

namespace tembrix::platform {

class ReadOnlyFile;

// A read-only private mapping of a byte range of an open file, unmapped on destruction.
// Writing a large block straight from the page cache saves a copy and the page faults of a
// fresh buffer, which together cost more than the write itself.
class FileMapping {
  public:
    FileMapping() = default;
    FileMapping(FileMapping&& other) noexcept;
    FileMapping& operator=(FileMapping&& other) noexcept;
    ~FileMapping();

    // Maps `count` > 0 bytes from `offset`; on failure the result is empty and `error` says why.
    static FileMapping map(const ReadOnlyFile& file, std::int64_t offset, std::size_t count,
                           std::error_code& error);

    explicit operator bool() const { return base_ != nullptr; }
    const unsigned char* data() const { return data_; }

  private:
    void unmap();

    void* base_ = nullptr;
    std::size_t length_ = 0;
    const unsigned char* data_ = nullptr;
};

}  // namespace tembrix::platform
