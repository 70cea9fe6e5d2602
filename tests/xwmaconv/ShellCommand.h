#pragma once

#include <optional>
#include <string>

namespace tembrix::xwmaconv::testing {

// Runs `command` in the shell; its standard output and error together, or nothing where it
// failed. For tests that make and measure audio with Debian's programs.
std::optional<std::string> shell(const std::string& command);

}  // namespace tembrix::xwmaconv::testing
