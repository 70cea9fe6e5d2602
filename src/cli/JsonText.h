#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tembrix::cli {

// `text` as a JSON string with its quotes, valid JSON from which the bytes of a name can be
// had back: UTF-8 stays as it is, each byte that is no UTF-8 (a name from an older system)
// becomes the lone surrogate escape \udc80..\udcff (0x80 + n as U+DC80 + n, as Python's
// surrogateescape decodes it), and an unpaired UTF-16 surrogate of a Windows name, which the
// text carries as its generalised UTF-8, becomes its own \udXXX escape.
std::string jsonString(std::string_view text);

// A number or null.
std::string jsonNumber(const std::optional<double>& value);

}  // namespace tembrix::cli
