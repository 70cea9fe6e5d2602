/*
 * Turns a check's report into one line of text and back. Writing goes through reportFieldValues(),
 * whose texts are paired with `kReportFieldNames` by position; reading looks fields up by name, so
 * their order in the line does not matter. An absent number travels as an empty value in both
 * directions.
 */
#include "checkreport/FileReport.h"

#include <charconv>
#include <cstdio>
#include <map>

namespace tembrix::checkreport {
namespace {

template <class Number>
std::string text(const std::optional<Number>& value) {
    return value ? std::to_string(*value) : std::string();
}

// Chosen over the template for a double. Rounds to three decimals, so 1.23456 is written as
// "1.235" and reads back as that.
std::string text(const std::optional<double>& value) {
    if (!value) return {};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", *value);
    return buffer;
}

std::string joined(const std::vector<std::string>& codes) {
    std::string list;
    for (const auto& code : codes) list += (list.empty() ? "" : ",") + code;
    return list;
}

// Undoes joined(); an empty list gives no codes. Both std::min calls cover the last code, which
// has no comma after it: there find() gives npos, and the prefix removed must not exceed what is
// left.
std::vector<std::string> split(std::string_view list) {
    std::vector<std::string> codes;
    while (!list.empty()) {
        const auto comma = std::min(list.find(','), list.size());
        codes.emplace_back(list.substr(0, comma));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return codes;
}

// Empty text succeeds and leaves `into` as it was. The whole text must be a number that fits the
// type: "48000x" fails, and so does "-1" for an unsigned field.
template <class Number>
bool parse(std::string_view value, std::optional<Number>& into) {
    if (value.empty()) return true;
    Number number{};
    const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (status != std::errc{} || end != value.data() + value.size()) return false;
    into = number;
    return true;
}

// at() throws on a missing name, so the caller checks that all names are present first.
bool parseFields(const std::map<std::string_view, std::string_view>& fields, FileReport& report) {
    report.kind = fields.at("kind");
    report.codec = fields.at("codec");
    report.problems = split(fields.at("problems"));
    report.notes = split(fields.at("notes"));
    return parse(fields.at("sample_rate"), report.sampleRate) &&
           parse(fields.at("channels"), report.channels) && parse(fields.at("bits"), report.bits) &&
           parse(fields.at("seconds"), report.seconds) &&
           parse(fields.at("bit_rate"), report.bitRate) &&
           parse(fields.at("lip_bytes"), report.lipBytes);
}

}  // namespace

// The order must match `kReportFieldNames`, or reportLine() writes values under the wrong names.
ReportFields reportFieldValues(const FileReport& report) {
    return {report.kind,           report.codec,          text(report.sampleRate),
            text(report.channels), text(report.bits),     text(report.seconds),
            text(report.bitRate),  text(report.lipBytes), joined(report.problems),
            joined(report.notes)};
}

std::string reportLine(const FileReport& report) {
    const ReportFields values = reportFieldValues(report);
    std::string line;
    for (std::size_t i = 0; i < kReportFieldNames.size(); ++i)
        line.append(i == 0 ? "" : "\t").append(kReportFieldNames[i]).append("=").append(values[i]);
    return line;
}

// The map's views point into `line`; parseFields() copies the texts into the report, which can
// therefore outlive it.
std::optional<FileReport> parseReportLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::map<std::string_view, std::string_view> fields;
    while (!line.empty()) {
        const auto tab = std::min(line.find('\t'), line.size());
        const auto field = line.substr(0, tab);
        const auto equals = field.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        // Splits at the first '=', so a value may contain more of them. A repeated name keeps its
        // last value, and an unknown one is ignored.
        fields[field.substr(0, equals)] = field.substr(equals + 1);
        line.remove_prefix(std::min(tab + 1, line.size()));
    }
    for (const auto name : kReportFieldNames)
        if (!fields.contains(name)) return std::nullopt;
    FileReport report;
    if (!parseFields(fields, report)) return std::nullopt;
    return report;
}

}  // namespace tembrix::checkreport
