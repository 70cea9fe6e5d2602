#pragma once

#include <stdexcept>
#include <string>

namespace tembrix::fuztool {

// A failure that ends the run: its message is the one line printed before "Quitting.".
class FuzToolError : public std::runtime_error {
  public:
    explicit FuzToolError(const std::string& line) : std::runtime_error(line) {}
};

}  // namespace tembrix::fuztool
