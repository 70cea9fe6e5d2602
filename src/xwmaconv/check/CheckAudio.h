#pragma once

#include <cstdint>
#include <filesystem>

#include "checkreport/FileReport.h"

namespace tembrix::xwmaconv {

// Reads all of the audio file `file` through the encoding's own reader and adds what it found:
// its format where no codec is known yet, the rate, channels and length the stream decodes to
// and the bit rate its `payloadBytes` take over that length; or else the problem for which the
// encoding would refuse it.
void checkAudio(const std::filesystem::path& file, std::uint64_t payloadBytes,
                checkreport::FileReport& report);

}  // namespace tembrix::xwmaconv
