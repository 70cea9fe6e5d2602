#pragma once

#include <string>
#include <vector>

namespace tembrix::batch {

// What a tool said about its file. Both tools begin their error line with "Error" and each
// notice with "Note:"; a line that begins with neither continues the one before it (a name
// with a line break in it), and fuztool's closing "Quitting" line is no part of the error.
struct ToolReport {
    std::string error;               // the marked error line, whole; empty when none
    std::vector<std::string> notes;  // the notice lines, in order
};

ToolReport readToolReport(const std::string& output);

}  // namespace tembrix::batch
