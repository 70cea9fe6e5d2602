#include "platform/WriteFully.h"

#include <io.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>

namespace tembrix::platform {

namespace {

std::error_code writeHere(int fd, const void* data, std::size_t size) {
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

}  // namespace

// With an offset, the position is left as it was, as pwrite() leaves it.
std::error_code writeFully(int fd, const void* data, std::size_t size,
                           std::optional<std::uint64_t> offset) {
    if (!offset) return writeHere(fd, data, size);
    const __int64 position = ::_telli64(fd);
    if (position < 0 || ::_lseeki64(fd, static_cast<__int64>(*offset), SEEK_SET) < 0)
        return {errno, std::generic_category()};
    const auto error = writeHere(fd, data, size);
    if (::_lseeki64(fd, position, SEEK_SET) < 0 && !error) return {errno, std::generic_category()};
    return error;
}

}  // namespace tembrix::platform
