#include "platform/WriteFully.h"

#include <io.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>

namespace tembrix::platform {

std::error_code writeFully(int fd, const void* data, std::size_t size,
                           std::optional<std::uint64_t> offset) {
    if (offset && ::_lseeki64(fd, static_cast<__int64>(*offset), SEEK_SET) < 0)
        return {errno, std::generic_category()};
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // _write takes an unsigned count, so large blocks go in pieces.
        const auto piece = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
        const int written = ::_write(fd, bytes, piece);
        if (written < 0) return {errno, std::generic_category()};
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

}  // namespace tembrix::platform
