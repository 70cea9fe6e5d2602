#include "ToolRunner.h"

namespace tembrix::testing {

// The C runtime writes text mode, which ends each line with CR LF.
std::string consoleText(std::string text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            lines.push_back(text[i]);
    }
    return lines;
}

}  // namespace tembrix::testing
