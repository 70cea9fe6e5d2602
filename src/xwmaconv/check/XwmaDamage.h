#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tembrix::xwmaconv {

// The damage the check finds in the xWMA file `file`, decoding every packet: the text of the
// first problem that makes it unfit to copy or pack, or none. A sample rate and bit rate pair
// outside the accepted table is no damage, as the stream is whole. Throws std::runtime_error
// when the file cannot be read.
std::optional<std::string> xwmaDamage(const std::filesystem::path& file);

}  // namespace tembrix::xwmaconv
