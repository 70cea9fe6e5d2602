#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tembrix::xwmaconv {

// At most the first `count` bytes of `file`; throws ConversionError when it cannot be
// read.
std::vector<std::uint8_t> readFileStart(const std::filesystem::path& file, std::size_t count);

}  // namespace tembrix::xwmaconv
