#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <system_error>

namespace tembrix::platform {

// Writes all `size` bytes to `fd`, at `offset` when given (the file position stays where it
// was), else at its position; interrupted and partial writes are carried on.
std::error_code writeFully(int fd, const void* data, std::size_t size,
                           std::optional<std::uint64_t> offset = std::nullopt);

}  // namespace tembrix::platform
