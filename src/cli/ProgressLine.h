#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace tembrix::cli {

// The terminal's progress line: "[done/total] current file, about m:ss left", the file's name
// cut from the front to keep the line within `width` columns. The time left follows the pace
// so far and is left out while no file is done.
std::string progressLine(std::size_t done, std::size_t total, const std::string& currentFile,
                         std::chrono::milliseconds elapsed, std::size_t width = 79);

}  // namespace tembrix::cli
