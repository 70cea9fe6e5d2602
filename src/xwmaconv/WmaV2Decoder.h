#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "xwmaconv/XwmaContainer.h"

namespace tembrix::xwmaconv {

// Decodes the WMA v2 stream of an xWMA file, `data` being its data chunk's bytes held in memory,
// into interleaved 16-bit samples, stopping once `frameLimit` frames (if given) are out. The
// caller has checked `layout`. On failure returns the reason in `error`.
std::optional<std::vector<std::int16_t>> decodeWmaV2(const xwma::XwmaLayout& layout,
                                                     std::span<const std::uint8_t> data,
                                                     std::optional<std::size_t> frameLimit,
                                                     std::string& error);

}  // namespace tembrix::xwmaconv
