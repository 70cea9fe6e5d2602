/*
 * Points one read-only view at either owned or mapped memory.
 */
#include "fuztool/ByteArray.h"

#include <utility>

namespace tembrix::fuztool {

ByteArray::ByteArray(std::size_t size)
    : buffer_(std::make_unique_for_overwrite<unsigned char[]>(size)),
      data_(buffer_.get()),
      size_(size) {}

// `mapping_` is declared before `data_`, so it is already filled when its address is taken.
ByteArray::ByteArray(platform::FileMapping mapping, std::size_t size)
    : mapping_(std::move(mapping)), data_(mapping_.data()), size_(size) {}

}  // namespace tembrix::fuztool
