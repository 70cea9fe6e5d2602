#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tembrix::xwmaconv {

// Writes `lead` and then every byte of `input`, unchanged, to `output`, which is replaced
// only by the complete file. Throws ConversionError naming the file at fault.
void copyWithLead(const std::filesystem::path& input, const std::filesystem::path& output,
                  const std::vector<std::uint8_t>& lead);

}  // namespace tembrix::xwmaconv
