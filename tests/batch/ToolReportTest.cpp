/*
 * Feeds whole tool outputs to readToolReport and compares the error text and the list of notes it
 * splits them into.
 */
#include <gtest/gtest.h>

#include "batch/ToolReport.h"

namespace tembrix::batch {
namespace {

TEST(ToolReport, TheErrorIsTheMarkedLineWholeAndNoticesStayApart) {
    struct Case {
        const char* output;
        const char* error;
        std::vector<std::string> notes;
    };
    // A message is marked at the start of a line, so the "error" inside terror.wav does not count.
    // It may run over a line break, since a file name can hold one, and it ends before the next
    // marked line or Quitting, without its trailing CR LF.
    const Case cases[] = {
        {"Note: terror.wav: resampling 11025 Hz\nError: terror.xwm: read-only\n",
         "Error: terror.xwm: read-only",
         {"Note: terror.wav: resampling 11025 Hz"}},
        {"Error: /d/new\nline.wav: not an xWMA or WAV file\n",
         "Error: /d/new\nline.wav: not an xWMA or WAV file",
         {}},
        {"Error: Specified FUZ-File 'a.fuz' does not exist.\r\nQuitting.\r\n",
         "Error: Specified FUZ-File 'a.fuz' does not exist.",
         {}},
        {"Note: x\ny.wav: mixing 6 channels down to stereo\n",
         "",
         {"Note: x\ny.wav: mixing 6 channels down to stereo"}},
        {"an error somewhere in a line of its own\n", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const ToolReport report = readToolReport(c.output);
        EXPECT_EQ(report.error, c.error);
        EXPECT_EQ(report.notes, c.notes);
    }
}

}  // namespace
}  // namespace tembrix::batch
