/*
 * Finds the shared xWMA sample on disk, so that tests can skip when the path is empty.
 */
#include "ToolRun.h"

namespace tembrix::xwmaconv::testing {

std::filesystem::path sampleXwma() {
    const auto sample = std::filesystem::path(TEMBRIX_TESTDATA_DIR) / "xwma" / "Alarm01_xwma.wav";
    return std::filesystem::exists(sample) ? sample : std::filesystem::path();
}

}  // namespace tembrix::xwmaconv::testing
