#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tembrix::xwmaconv {

// The whole content of `file`; throws ConversionError when it cannot be read.
std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& file);

}  // namespace tembrix::xwmaconv
