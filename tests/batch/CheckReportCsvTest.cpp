#include <gtest/gtest.h>

#include "FoundPaths.h"
#include "batch/CheckReportCsv.h"

namespace tembrix::batch {
namespace {

// A name or an error text that starts as a formula would is written as text (a quote mark
// first, inside a quoted field), so that opening the report in a spreadsheet runs nothing;
// other cells, and the same characters further in, stay as they are.
TEST(CheckReportCsv, CellsThatASpreadsheetWouldRunAreWrittenAsText) {
    struct Case {
        std::string file, error;
        std::string fileCell, errorCell;
    };
    const Case cases[] = {
        {"a.wav", "", "a.wav", ""},
        {"=HYPERLINK(\"x\").wav", "", "\"'=HYPERLINK(\"\"x\"\").wav\"", ""},
        {"+1.wav", "", "\"'+1.wav\"", ""},
        {"-2.wav", "", "\"'-2.wav\"", ""},
        {"@SUM(A1).wav", "", "\"'@SUM(A1).wav\"", ""},
        {"a=b+c.wav", "", "a=b+c.wav", ""},
        {"a,b.wav", "", "\"a,b.wav\"", ""},
        {"e1.wav", "=1+1", "e1.wav", "\"'=1+1\""},
        {"e2.wav", "\tError: x", "e2.wav", "\"'\tError: x\""},
        {"e3.wav", "\rError: x", "e3.wav", "\"'\rError: x\""},
        {"e4.wav", "Error: -1", "e4.wav", "Error: -1"},
        // A tool's line is in the interface's language, Chinese here.
        {"e5.wav", "Error: e5.wav: the file holds no audio samples", "e5.wav",
         "错误：e5.wav：文件中没有音频采样"},
    };
    std::vector<std::filesystem::path> names;
    for (const auto& c : cases) names.emplace_back(c.file);
    RunFacts facts{
        commandForButton(IDC_CHECK), "/voice", false, testing::foundIn("/voice", names), {}};
    facts.reports.resize(names.size());
    facts.result.total = facts.result.done = names.size();
    facts.result.states.assign(names.size(), FileState::Done);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (cases[i].error.empty()) continue;
        facts.result.failures.push_back({i, cases[i].error});
        facts.result.states[i] = FileState::Failed;
    }

    const std::string csv = checkReportCsv(facts);
    std::string expected =
        "\xEF\xBB\xBF"
        "file,kind,codec,sample_rate,channels,bits,seconds,bit_rate,lip_bytes,problems,notes,"
        "error\n";
    // A file with no facts: the ten fields between its name and its error are empty.
    for (const auto& c : cases) expected += c.fileCell + std::string(11, ',') + c.errorCell + "\n";
    EXPECT_EQ(csv, expected);
}

}  // namespace
}  // namespace tembrix::batch
