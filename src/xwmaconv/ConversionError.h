#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Utf8Path.h"

namespace tembrix::xwmaconv {

// The one error xwmaconv reports: a conversion that cannot go on. The message names the file
// at fault and the reason; the tool prints it as its "Error: " line. Both directions throw it.
class ConversionError : public std::runtime_error {
  public:
    ConversionError(std::filesystem::path file, const std::string& reason)
        : std::runtime_error(platform::utf8FromPath(file) + ": " + reason),
          file_(std::move(file)),
          reason_(reason) {}
    const std::filesystem::path& file() const { return file_; }
    const std::string& reason() const { return reason_; }

  private:
    std::filesystem::path file_;
    std::string reason_;
};

}  // namespace tembrix::xwmaconv
