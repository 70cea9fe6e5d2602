#pragma once

#include <cstdint>

#include "checkreport/FileReport.h"
#include "xwmaconv/container/FileInput.h"

namespace tembrix::xwmaconv {

// Adds the facts and problems of the xWMA stream that starts at `offset` of `file` and runs to
// its end: a whole .xwm file, or a container's XWM block. Decodes every packet, discarding the
// samples.
void checkXwmaAt(container::FileInput& file, std::int64_t offset, checkreport::FileReport& report);

}  // namespace tembrix::xwmaconv
