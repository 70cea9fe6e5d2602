#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace tembrix::fuztool {

// A whole file or block held in memory. Left uninitialised on creation: a read overwrites
// every byte at once, and zeroing a large block first would cost as much as reading it.
class ByteArray {
  public:
    ByteArray() = default;
    explicit ByteArray(std::size_t size);

    unsigned char* data() { return bytes_.get(); }
    std::size_t size() const { return size_; }
    std::span<const unsigned char> bytes() const { return {bytes_.get(), size_}; }

  private:
    std::unique_ptr<unsigned char[]> bytes_;
    std::size_t size_ = 0;
};

}  // namespace tembrix::fuztool
