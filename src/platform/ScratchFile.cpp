/*
 * Appends bytes to the scratch descriptor and adds to the size only after a complete write, so a
 * failed one leaves the count unchanged.
 */
#include "platform/ScratchFile.h"

#include <utility>

#include "platform/WriteFully.h"

namespace tembrix::platform {

ScratchFile::ScratchFile(std::filesystem::path folder)
    : folder_(folder.empty() ? std::filesystem::path(".") : std::move(folder)) {}

std::error_code ScratchFile::write(const void* data, std::size_t size) {
    const std::error_code error = writeFully(fd_, data, size);
    if (!error) size_ += size;
    return error;
}

}  // namespace tembrix::platform
