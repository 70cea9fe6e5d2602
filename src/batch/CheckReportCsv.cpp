#include "CheckReportCsv.h"

#include <cstdio>
#include <optional>

#include "platform/ReadablePath.h"

namespace tembrix::batch {
namespace {

// A field in double quotes where it holds a comma, a quote or a line break.
std::string csvField(const std::string& value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

template <typename Number>
std::string numberField(const std::optional<Number>& value) {
    return value ? std::to_string(*value) : std::string();
}

std::string secondsField(const std::optional<double>& seconds) {
    if (!seconds) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", *seconds);
    return text;
}

std::string joined(const std::vector<std::string>& codes) {
    std::string text;
    for (const auto& code : codes) text.append(text.empty() ? "" : " ").append(code);
    return text;
}

std::string row(const std::string& file, const checkreport::FileReport& report,
                const std::string& error) {
    const std::string fields[] = {file,
                                  report.kind,
                                  report.codec,
                                  numberField(report.sampleRate),
                                  numberField(report.channels),
                                  numberField(report.bits),
                                  secondsField(report.seconds),
                                  numberField(report.bitRate),
                                  numberField(report.lipBytes),
                                  joined(report.problems),
                                  joined(report.notes),
                                  error};
    std::string line;
    for (const auto& field : fields) line.append(line.empty() ? "" : ",").append(csvField(field));
    return line + "\n";
}

}  // namespace

std::string checkReportCsv(const RunFacts& facts) {
    std::string csv =
        "\xEF\xBB\xBF"
        "file,kind,codec,sample_rate,channels,bits,seconds,bit_rate,lip_bytes,problems,notes,"
        "error\n";
    std::vector<std::string> errors(facts.entries.size());
    for (const auto& failure : facts.result.failures)
        errors[failure.index] = platform::readableText(failure.error);
    for (std::size_t i = 0; i < facts.entries.size(); ++i) {
        if (facts.result.states[i] == FileState::NotStarted) continue;
        csv += row(shownPath(facts.entries[i], facts.folder), facts.reports[i], errors[i]);
    }
    return csv;
}

}  // namespace tembrix::batch
