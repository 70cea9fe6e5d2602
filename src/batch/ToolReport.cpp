/*
 * Splits a tool's output into lines and sorts them into one error and a list of notices, keeping a
 * pointer to the text begun last so that unmarked lines can be joined to it.
 */
#include "ToolReport.h"

#include <string_view>

namespace tembrix::batch {
namespace {

std::vector<std::string> linesOf(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        std::string line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // An empty line in the middle is kept as an empty string, but a line break at the very end
        // adds no further line.
        start = end + 1;
    }
    return lines;
}

bool startsWith(std::string_view line, std::string_view marker) {
    return line.substr(0, marker.size()) == marker;
}

bool isClosingLine(std::string_view line) {
    return line == "Quitting" || line == "Quitting.";
}

}  // namespace

ToolReport readToolReport(const std::string& output) {
    ToolReport report;
    std::string* current = nullptr;  // the error or notice that a plain line continues
    for (const auto& line : linesOf(output)) {
        if (startsWith(line, "Error")) {
            // A later error line replaces an earlier one together with its continuation.
            report.error = line;
            current = &report.error;
        } else if (startsWith(line, "Note:")) {
            report.notes.push_back(line);
            // Taken anew after each push_back, because a growing vector may move its strings.
            current = &report.notes.back();
        } else if (current && !(current == &report.error && isClosingLine(line))) {
            current->append("\n").append(line);
        } else {
            // Lines before the first marker or after the closing line are dropped until the next
            // marker.
            current = nullptr;
        }
    }
    return report;
}

}  // namespace tembrix::batch
