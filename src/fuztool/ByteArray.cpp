#include "fuztool/ByteArray.h"

namespace tembrix::fuztool {

ByteArray::ByteArray(std::size_t size)
    : bytes_(std::make_unique_for_overwrite<unsigned char[]>(size)), size_(size) {}

}  // namespace tembrix::fuztool
