#pragma once

#include <cstdint>
#include <string>

namespace tembrix::xwmaconv {

// A RIFF format tag as people name the codec: "PCM", "WMA v2", "IMA ADPCM", or the tag in hex.
std::string codecName(std::uint16_t formatTag);

}  // namespace tembrix::xwmaconv
