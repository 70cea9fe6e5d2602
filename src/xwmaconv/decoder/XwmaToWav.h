#pragma once

#include <filesystem>

namespace tembrix::xwmaconv::decoder {

// Decodes the xWMA file `input` to a 16-bit PCM WAV file at `output`, a piece at a time: memory
// does not grow with the length. With a dpds table the WAV holds exactly the frames it
// announces. Throws ConversionError; `output` then holds whatever it held before.
void convertXwmaToWav(const std::filesystem::path& input, const std::filesystem::path& output);

}  // namespace tembrix::xwmaconv::decoder
