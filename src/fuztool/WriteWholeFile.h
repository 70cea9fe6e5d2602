#pragma once

#include <initializer_list>
#include <span>

#include "fuztool/FileReference.h"

namespace tembrix::fuztool {

// Replaces the file with the parts, one write each, only once all of them are written: a
// failure leaves any earlier file as it was and throws a FuzToolError naming the reason.
void writeWholeFile(const FileReference& file,
                    std::initializer_list<std::span<const unsigned char>> parts);

}  // namespace tembrix::fuztool
