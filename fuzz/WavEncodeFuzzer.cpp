// Feeds arbitrary short WAV files to the encoding direction: chunk walk, sample decoding and
// conversion, and the WMA encoder.
#include <cstddef>
#include <cstdint>

#include "ConvertFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tembrix::fuzzing::fuzzConversion(data, size, "WAVE");
    return 0;
}
