#pragma once

#include <cstddef>
#include <string>

namespace tembrix::cli {

// The terminal's progress line: "[done/total] current file, time left", the file's name cut
// from the front to keep the line within `width` columns; `timeLeft` is the batch's estimate
// as the progress windows show it, left out while there is none.
std::string progressLine(std::size_t done, std::size_t total, const std::string& currentFile,
                         const std::string& timeLeft, std::size_t width = 79);

}  // namespace tembrix::cli
