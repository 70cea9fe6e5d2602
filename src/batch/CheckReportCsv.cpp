#include "CheckReportCsv.h"

#include <string_view>
#include <vector>

#include "batch/ToolReportText.h"
#include "platform/ReadablePath.h"

namespace tembrix::batch {
namespace {

std::string quoted(const std::string& value) {
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A field in double quotes where it holds a comma, a quote or a line break.
std::string csvField(const std::string& value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    return quoted(value);
}

// A name or an error text that a spreadsheet would take for a formula gets a quote mark
// first, which makes it text, so that opening the report runs nothing a file name says.
std::string textField(const std::string& value) {
    if (value.empty() || std::string_view("=+-@\t\r").find(value.front()) == std::string::npos)
        return csvField(value);
    return quoted("'" + value);
}

// Fields already written as CSV, joined into a line.
std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line.append(i == 0 ? "" : ",").append(fields[i]);
    return line + "\n";
}

std::string row(const std::string& file, const checkreport::FileReport& report,
                const std::string& error) {
    std::vector<std::string> fields{textField(file)};
    for (const auto& value : checkreport::reportFieldValues(report))
        fields.push_back(csvField(value));
    fields.push_back(textField(error));
    return csvLine(fields);
}

std::string header() {
    std::vector<std::string> names{"file"};
    names.insert(names.end(), checkreport::kReportFieldNames.begin(),
                 checkreport::kReportFieldNames.end());
    names.emplace_back("error");
    return csvLine(names);
}

}  // namespace

std::string checkReportCsv(const RunFacts& facts) {
    // A byte order mark first, by which spreadsheet programs know the names are UTF-8.
    std::string csv = "\xEF\xBB\xBF" + header();
    std::vector<std::string> errors(facts.entries.size());
    for (const auto& failure : facts.result.failures)
        errors[failure.index] = platform::readableText(toolReportText(failure.error));
    for (std::size_t i = 0; i < facts.entries.size(); ++i) {
        if (facts.result.states[i] == FileState::NotStarted) continue;
        csv += row(shownPath(facts.entries.path(i), facts.folder), facts.reports[i], errors[i]);
    }
    return csv;
}

}  // namespace tembrix::batch
