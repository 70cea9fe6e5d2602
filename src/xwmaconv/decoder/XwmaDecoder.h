#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "xwmaconv/container/FileInput.h"

namespace tembrix::xwmaconv::decoder {

// Takes decoded interleaved 16-bit samples, whole frames, as the decoder makes them.
using PcmSink = std::function<void(std::span<const std::int16_t> samples)>;

// Decodes the WMA stream of an xWMA file (v2 or Pro), handing the samples to `sink` piece by
// piece and stopping once `frameLimit` frames (if given) are out. Returns the number of frames
// handed over. The caller has checked the container. On failure returns the reason in `error`.
std::optional<std::size_t> decodeXwma(container::FileInput& input,
                                      std::optional<std::size_t> frameLimit, const PcmSink& sink,
                                      std::string& error);

}  // namespace tembrix::xwmaconv::decoder
