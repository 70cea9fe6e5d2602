#include "platform/FileMapping.h"

#include <utility>

// Ownership is the same on every system; map() and unmap() live in the system's own file.
namespace tembrix::platform {

FileMapping::FileMapping(FileMapping&& other) noexcept
    : base_(std::exchange(other.base_, nullptr)),
      length_(std::exchange(other.length_, 0)),
      data_(std::exchange(other.data_, nullptr)) {}

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept {
    if (this != &other) {
        unmap();
        base_ = std::exchange(other.base_, nullptr);
        length_ = std::exchange(other.length_, 0);
        data_ = std::exchange(other.data_, nullptr);
    }
    return *this;
}

FileMapping::~FileMapping() {
    unmap();
}

}  // namespace tembrix::platform
