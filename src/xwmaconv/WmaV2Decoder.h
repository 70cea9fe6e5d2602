#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tembrix::xwmaconv {

// Decodes the WMA v2 stream of a whole xWMA file held in memory into interleaved 16-bit
// samples, stopping once `frameLimit` frames (if given) are out. The caller has checked the
// container. On failure returns the reason in `error`.
std::optional<std::vector<std::int16_t>> decodeWmaV2(std::span<const std::uint8_t> file,
                                                     std::optional<std::size_t> frameLimit,
                                                     std::string& error);

}  // namespace tembrix::xwmaconv
