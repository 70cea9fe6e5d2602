#pragma once

#include <initializer_list>
#include <span>

#include "fuztool/FileReference.h"

namespace tembrix::fuztool {

using FileParts = std::initializer_list<std::span<const unsigned char>>;

// Replaces the file with the parts, one write each, only once all of them are written: a
// failure leaves any earlier file as it was and throws a FuzToolError naming the reason.
void writeWholeFile(const FileReference& file, FileParts parts);

// The same for two files that belong together: both are written whole before either replaces
// its earlier file, so a failure while writing leaves both earlier files as they were.
void writeWholeFiles(const FileReference& first, FileParts firstParts, const FileReference& second,
                     FileParts secondParts);

}  // namespace tembrix::fuztool
