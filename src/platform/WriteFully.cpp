/*
 * Repeats write or pwrite until nothing is left, advancing by what each call took: if 4 of 10
 * bytes go out, the next call offers 6, at offset + 4 when one is given.
 */
#include "platform/WriteFully.h"

#include <unistd.h>

#include <cerrno>

namespace tembrix::platform {

std::error_code writeFully(int fd, const void* data, std::size_t size,
                           std::optional<std::uint64_t> offset) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = offset ? ::pwrite(fd, bytes, size, static_cast<off_t>(*offset))
                                       : ::write(fd, bytes, size);
        if (written < 0) {
            // An interrupted call reports -1 only when it wrote nothing, so the same range is
            // offered again.
            if (errno == EINTR) continue;
            return {errno, std::system_category()};
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
        if (offset) *offset += static_cast<std::uint64_t>(written);
    }
    return {};
}

}  // namespace tembrix::platform
