#include "platform/CaseFolding.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace tembrix::platform {

std::string foldedCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0) {
            // Not UTF-8: the bytes of a name from an older system, kept as they are.
            folded.append(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
            continue;
        }
        const UChar32 lower = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        // A folded code point is a valid one, which fits U8_MAX_LENGTH bytes.
        std::uint8_t encoded[U8_MAX_LENGTH];
        std::int32_t size = 0;
        U8_APPEND_UNSAFE(encoded, size, lower);
        folded.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(size));
    }
    return folded;
}

}  // namespace tembrix::platform
