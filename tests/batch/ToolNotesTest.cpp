/*
 * Checks that figures can be read back out of the text of tool notes. The functions ending in In
 * parse a single line and give nullopt when its form does not fit. The take functions go through a
 * file's list of notes, return the figures and remove the line that held them, so each call
 * changes the list the next one sees.
 */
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
    // Both figures must parse: a line ending is tolerated, but "gain lots" or a missing loudness
    // part gives nullopt, not half a result.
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
    // The first take removed the only loudness line, so a second finds nothing.
    EXPECT_EQ(takeLoudnessChange(notes), std::nullopt);
}

TEST(ToolNotes, TrimAndLimiterAreReadFromTheirNoteLines) {
    // The signed last figure is the change in length: 3.012 + 3.308 s of silence become 2 × 0.250
    // s, hence -5.820.
    EXPECT_EQ(trimChangeIn("Note: a.wav: silence 3.012 s before, 3.308 s after; trimmed to "
                           "0.250 s; -5.820 s"),
              -5.82);
    EXPECT_EQ(trimChangeIn("Note: a.wav: silence 0.000 s before, 0.308 s after; trimmed to "
                           "0.250 s; +0.192 s"),
              0.192);
    EXPECT_EQ(trimChangeIn("Note: a.wav: all silence; left as it is"), std::nullopt);
    // Here "1.0 s; " belongs to the file name and must not pass for a trim figure.
    EXPECT_EQ(trimChangeIn("Note: a 1.0 s; b.wav: resampled"), std::nullopt);
    const auto limited = limiterChangeIn(
        "Note: a.wav: limiter lowered the peaks by up to 3.10 dB; true peak "
        "-1.20 dBTP");
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->reduction, 3.1);
    EXPECT_EQ(limited->truePeak, -1.2);
    EXPECT_EQ(limiterChangeIn("Note: a.wav: loudness -22.20 LUFS; gain +6.20 dB"), std::nullopt);

    std::vector<std::string> notes{
        "Note: a.wav: background noise reduced",
        "Note: a.wav: silence 1.000 s before, 1.000 s after; trimmed to 0.100 s; -1.800 s",
        "Note: a.wav: limiter lowered the peaks by up to 0.00 dB; true peak -3.10 dBTP"};
    // Each take leaves the other kinds of note in place; a 0.00 dB reduction still counts as a
    // limiter note.
    EXPECT_EQ(takeTrimChange(notes), -1.8);
    EXPECT_EQ(takeLimiterChange(notes)->truePeak, -3.1);
    EXPECT_EQ(notes, std::vector<std::string>{"Note: a.wav: background noise reduced"});
}

}  // namespace
}  // namespace tembrix::batch
