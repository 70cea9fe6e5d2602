#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tembrix::checkreport {

// What `xwmaconv --check` found in one file: the facts its content shows (absent where they
// do not apply) and the codes of its problems and notes. The tool prints it as one line, which
// the batch run reads back.
struct FileReport {
    std::string kind;   // "fuz", "xwma", "wav", "audio" (another format), "lip"; empty for none
    std::string codec;  // "WMA v2", "WMA Pro", "PCM", "float" and the like
    std::optional<std::uint32_t> sampleRate;
    std::optional<std::uint32_t> channels;
    std::optional<std::uint32_t> bits;
    std::optional<double> seconds;
    std::optional<std::uint32_t> bitRate;  // bits per second the audio really takes
    std::optional<std::int64_t> lipBytes;
    std::vector<std::string> problems;
    std::vector<std::string> notes;

    bool operator==(const FileReport&) const = default;
};

// The names of a report's fields, in the order of reportFieldValues().
inline constexpr std::array<std::string_view, 10> kReportFieldNames{
    "kind",    "codec",    "sample_rate", "channels", "bits",
    "seconds", "bit_rate", "lip_bytes",   "problems", "notes"};
using ReportFields = std::array<std::string, kReportFieldNames.size()>;

// The report's fields as text: an empty text for an absent fact, codes separated by commas.
ReportFields reportFieldValues(const FileReport& report);

// One line of tab-separated `name=value` fields of reportFieldValues().
std::string reportLine(const FileReport& report);

// The report of a line that reportLine() wrote; none for anything else.
std::optional<FileReport> parseReportLine(std::string_view line);

}  // namespace tembrix::checkreport
