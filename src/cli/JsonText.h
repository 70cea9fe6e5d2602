#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tembrix::cli {

// `text` as a JSON string with its quotes. Bytes that are no UTF-8 (a name from an older
// system) become U+FFFD, so every line stays valid JSON.
std::string jsonString(std::string_view text);

// A number or null.
std::string jsonNumber(const std::optional<double>& value);

}  // namespace tembrix::cli
