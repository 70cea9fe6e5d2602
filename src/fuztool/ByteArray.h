#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/FileMapping.h"

namespace tembrix::fuztool {

// A whole file or block held in memory: either a buffer of its own, left uninitialised
// because a read is about to fill all of it, or a mapping of the file it came from.
class ByteArray {
  public:
    ByteArray() = default;
    explicit ByteArray(std::size_t size);
    ByteArray(platform::FileMapping mapping, std::size_t size);

    // The buffer to fill; only a ByteArray made with a size has one.
    unsigned char* buffer() { return buffer_.get(); }
    std::size_t size() const { return size_; }
    std::span<const unsigned char> bytes() const { return {data_, size_}; }

  private:
    std::unique_ptr<unsigned char[]> buffer_;
    platform::FileMapping mapping_;
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace tembrix::fuztool
