#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tembrix::fuzzing {

// Runs xwmaconv's conversion on `data` made into a RIFF file of the form `form` ("XWMA" or
// "WAVE"), as the tool meets a file. Aborts when the run breaks the tool's promise: success
// leaves exactly the input and a complete output, failure leaves the input alone.
void fuzzConversion(const std::uint8_t* data, std::size_t size, std::string_view form);

}  // namespace tembrix::fuzzing
