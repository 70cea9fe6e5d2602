#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace tembrix::xwmaconv {

// Decodes the xWMA file `file` (the content of `input`) to a 16-bit PCM WAV file at `output`.
// With a dpds table the WAV holds exactly the frames it announces. Throws ConversionError;
// `output` then holds whatever it held before.
void convertXwmaToWav(const std::filesystem::path& input, std::span<const std::uint8_t> file,
                      const std::filesystem::path& output);

}  // namespace tembrix::xwmaconv
