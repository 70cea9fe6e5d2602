#pragma once

#include "checkreport/FileReport.h"
#include "xwmaconv/container/FileInput.h"

namespace tembrix::xwmaconv {

// Adds the facts and problems of a RIFF WAVE file from its headers alone.
void checkWav(const container::FileInput& file, checkreport::FileReport& report);

}  // namespace tembrix::xwmaconv
