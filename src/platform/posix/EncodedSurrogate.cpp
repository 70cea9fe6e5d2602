/*
 * Reports no surrogate for any text or position.
 */
#include "platform/EncodedSurrogate.h"

namespace tembrix::platform {

std::optional<std::uint16_t> encodedSurrogateAt(std::string_view, std::size_t) {
    return std::nullopt;
}

}  // namespace tembrix::platform
