#pragma once

#include <filesystem>

#include "checkreport/FileReport.h"
#include "xwmaconv/container/FileInput.h"

namespace tembrix::xwmaconv {

// Adds the facts and problems of the RIFF WAVE file `file`, opened from `path`: the codec and
// sample size from its headers, the length from decoding all of it as the encoding would.
void checkWav(const std::filesystem::path& path, const container::FileInput& file,
              checkreport::FileReport& report);

}  // namespace tembrix::xwmaconv
