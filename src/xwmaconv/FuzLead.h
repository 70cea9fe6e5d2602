#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tembrix::xwmaconv {

// The start of a FUZ container up to its XWM block: the header and the bytes of `lip`, or an
// empty LIP block without one. Throws ConversionError when the LIP file cannot be read or is
// too large for a container.
std::vector<std::uint8_t> fuzLead(const std::optional<std::filesystem::path>& lip);

}  // namespace tembrix::xwmaconv
