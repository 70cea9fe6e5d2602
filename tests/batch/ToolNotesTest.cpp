#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/ToolNotes.h"

namespace tembrix::batch {
namespace {

TEST(ToolNotes, LoudnessIsReadFromTheNoteLine) {
    struct Case {
        std::string note;
        std::optional<std::pair<double, double>> change;  // measured, gain
    };
    const Case cases[] = {
        {"Note: a.mp3: loudness -22.20 LUFS; gain +6.20 dB\n", {{-22.2, 6.2}}},
        {"Note: x: loudness -12.00 LUFS; gain -3.50 dB\r\n", {{-12.0, -3.5}}},
        {"Note: too short or too quiet to measure\n", std::nullopt},
        {"Note: x: loudness -12.00 LUFS; gain lots", std::nullopt},
        {"Note: x; gain -3.50 dB", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const auto change = loudnessChangeIn(c.note);
        ASSERT_EQ(change.has_value(), c.change.has_value());
        if (!change) continue;
        EXPECT_EQ(change->measured, c.change->first);
        EXPECT_EQ(change->gain, c.change->second);
    }

    // The summary sums the lines up; the note itself leaves the file's notes.
    std::vector<std::string> notes{"Note: a.mp3: resampled from 8000 Hz",
                                   "Note: a.mp3: loudness -22.20 LUFS; gain +6.20 dB"};
    EXPECT_EQ(takeLoudnessChange(notes)->gain, 6.2);
    EXPECT_EQ(notes, std::vector<std::string>{"Note: a.mp3: resampled from 8000 Hz"});
    EXPECT_EQ(takeLoudnessChange(notes), std::nullopt);
}

}  // namespace
}  // namespace tembrix::batch
