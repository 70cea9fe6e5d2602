#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tembrix::xwmaconv {

// The whole content of `file`; throws ConversionError when it cannot be read.
std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& file);

// At most the first `count` bytes of `file`; throws ConversionError when it cannot be read.
std::vector<std::uint8_t> readFileStart(const std::filesystem::path& file, std::size_t count);

}  // namespace tembrix::xwmaconv
