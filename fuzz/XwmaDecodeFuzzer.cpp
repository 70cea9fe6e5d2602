// Feeds arbitrary xWMA files to the decoding direction: container parse, checks, WMA decode and
// the WAV written from it.
#include <cstddef>
#include <cstdint>

#include "ConvertFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tembrix::fuzzing::fuzzConversion(data, size, "XWMA");
    return 0;
}
