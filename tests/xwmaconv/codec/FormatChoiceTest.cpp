/*
 * Feeds chooseOutputFormat() an input rate, a channel count and a requested bit rate, and compares
 * the format and the number of notices it returns. A FormatCase row holds the arguments and the
 * expected results together, and the parameterised test runs once per row. No row changes more
 * than one of rate, channels and bit rate, so the expected notice count is 0 or 1.
 */
#include <gtest/gtest.h>

#include "xwmaconv/codec/FormatChoice.h"

namespace tembrix::xwmaconv::codec {
namespace {

struct FormatCase {
    int inputRate;
    int inputChannels;
    uint32_t requested;
    // Depends on more than the input rate: 44100 Hz mono at 32000 bit/s stays, while 44100 Hz
    // stereo at 64000 bit/s becomes 48000 Hz.
    int rate;
    int channels;
    int bitRate;
    // Grows with the bit rate: 32000 Hz stereo expects 1536 at 32000 bit/s and 2304 at 48000.
    int blockAlign;
    size_t notices;
};

class OutputFormatChoice : public ::testing::TestWithParam<FormatCase> {};

TEST_P(OutputFormatChoice, KeepsWhatXwmaCarriesAndReportsEachChange) {
    const FormatCase& c = GetParam();
    const FormatChoice choice = chooseOutputFormat(c.inputRate, c.inputChannels, c.requested);
    EXPECT_EQ(choice.format.sampleRate, c.rate);
    EXPECT_EQ(choice.format.channels, c.channels);
    EXPECT_EQ(choice.format.bitRate, c.bitRate);
    EXPECT_EQ(choice.format.blockAlign, c.blockAlign);
    EXPECT_EQ(choice.notices.size(), c.notices);
}

// The main program always asks for 32000 bit/s, whatever the input.
INSTANTIATE_TEST_SUITE_P(Inputs, OutputFormatChoice,
                         ::testing::Values(FormatCase{44100, 1, 32000, 44100, 1, 32000, 1487, 0},
                                           FormatCase{22050, 2, 32000, 22050, 2, 32000, 1487, 0},
                                           FormatCase{32000, 2, 32000, 32000, 2, 32000, 1536, 0},
                                           FormatCase{48000, 2, 32000, 44100, 2, 32000, 1487, 1},
                                           FormatCase{96000, 1, 32000, 44100, 1, 32000, 1487, 1},
                                           FormatCase{11025, 1, 32000, 22050, 1, 32000, 1487, 1},
                                           FormatCase{44100, 2, 64000, 48000, 2, 64000, 2731, 1},
                                           FormatCase{32000, 2, 48000, 32000, 2, 48000, 2304, 0},
                                           FormatCase{44100, 1, 50000, 44100, 1, 48000, 2230, 1},
                                           FormatCase{48000, 6, 160000, 48000, 2, 160000, 6827,
                                                      1}));

}  // namespace
}  // namespace tembrix::xwmaconv::codec
