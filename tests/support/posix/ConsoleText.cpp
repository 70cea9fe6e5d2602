/*
 * Hands text back unchanged; the Win32 counterpart drops CR before LF.
 */
#include "ToolRunner.h"

namespace tembrix::testing {

std::string consoleText(std::string text) {
    return text;
}

}  // namespace tembrix::testing
