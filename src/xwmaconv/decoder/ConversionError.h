#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Utf8Path.h"

namespace tembrix::xwmaconv::decoder {

// A conversion that cannot go on; the message names the file at fault and the reason.
class ConversionError : public std::runtime_error {
  public:
    ConversionError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(platform::utf8FromPath(file) + ": " + reason) {}
};

}  // namespace tembrix::xwmaconv::decoder
