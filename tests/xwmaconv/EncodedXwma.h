#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ToolRun.h"
#include "xwmaconv/container/XwmaContainer.h"

namespace tembrix::xwmaconv::testing {

// An xWMA file of our encoder: 0.4 s of a chord at `rate`, encoded at `bitRate` by the built
// tool, by way of source.wav and e.xwm in `folder`.
std::string encodedChord(const TempFolder& folder, int rate, int bitRate, int channels = 1);

// The xWMA file `xwm` rebuilt after `change` has altered its parts.
using XwmaChange = std::function<void(container::WaveFormat&, std::vector<std::uint32_t>&,
                                      std::vector<std::uint8_t>&)>;
std::string rebuiltXwma(const std::string& xwm, const XwmaChange& change);

}  // namespace tembrix::xwmaconv::testing
