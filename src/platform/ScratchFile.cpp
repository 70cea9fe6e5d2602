#include "platform/ScratchFile.h"

#include <utility>

#include "platform/WriteFully.h"

namespace tembrix::platform {

ScratchFile::ScratchFile(std::filesystem::path folder)
    : folder_(folder.empty() ? std::filesystem::path(".") : std::move(folder)) {}

std::error_code ScratchFile::write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (fd_ < 0 && size <= kHeldInMemory - held_.size()) {
        held_.insert(held_.end(), bytes, bytes + size);
        return {};
    }
    if (fd_ < 0) {
        if (const auto error = openFile()) return error;
    }
    const std::error_code error = writeFully(fd_, data, size);
    if (!error) fileSize_ += size;
    return error;
}

std::error_code ScratchFile::copyTo(AtomicFileWriter& out) const {
    if (const auto error = out.write(held_.data(), held_.size())) return error;
    return fd_ < 0 ? std::error_code{} : copyFileTo(out);
}

}  // namespace tembrix::platform
