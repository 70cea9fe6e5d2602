/*
 * Builds FUZ headers in memory and checks how the layout code reads them, without touching a disk.
 * A header goes from encodeHeader through a byte vector, which a test may damage, into
 * locateBlocks with a file size of the test's choosing. The outcome is a fault text, empty when
 * the bytes are accepted. The RIFF length check is tried on bare blocks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzformat/FuzLayout.h"

namespace tembrix::fuzformat {
namespace {

std::vector<unsigned char> headerWith(std::int32_t lipSize) {
    const FuzHeader header = encodeHeader(lipSize);
    return {header.begin(), header.end()};
}

TEST(FuzLayoutTest, AHeaderItWroteLocatesBothBlocks) {
    const auto header = headerWith(100);
    // The sound's size is what remains of the file: 162 - 12 - 100 = 50, starting at 12 + 100 =
    // 112.
    const FuzLayout layout = locateBlocks(header, kHeaderSize + 100 + 50);
    EXPECT_EQ(layout.fault, "");
    EXPECT_EQ(layout.lipSize, 100);
    EXPECT_EQ(layout.xwmSize, 50);
    EXPECT_EQ(layout.xwmOffset(), 112);
}

TEST(FuzLayoutTest, NamesWhatMakesABadHeader) {
    std::vector<unsigned char> wrongWord = headerWith(0);
    // Byte 4 is the low byte of the little-endian header word, so 1 becomes 2.
    wrongWord[4] = 2;
    std::vector<unsigned char> wrongMagic = headerWith(0);
    wrongMagic[0] = 'X';
    const struct {
        const char* name;
        std::vector<unsigned char> leading;
        std::int64_t fileSize;
        std::string fault;
    } cases[] = {
        {"short", {'F', 'U', 'Z', 'E'}, 4, "it is 4 bytes long, shorter than the 12-byte header"},
        {"magic", wrongMagic, 12, "it does not start with 'FUZE'"},
        {"word", wrongWord, 12, "its header word is 2, not 1"},
        {"negative", headerWith(-1), 20, "its LIP length -1 is negative"},
        {"past end", headerWith(9), 20,
         "its LIP length 9 runs past the end (only 8 bytes follow the header)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(locateBlocks(c.leading, c.fileSize).fault, c.fault);
    }
}

TEST(FuzLayoutTest, AnXwmBlockIsCutShortOnlyWhenItsRiffSizeCountsMore) {
    // The RIFF size counts the bytes after its own 8-byte head: 12 - 8 = 4.
    const std::vector<unsigned char> whole = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'X', 'W', 'M', 'A'};
    std::vector<unsigned char> cut = whole;
    cut[4] = 5;
    const std::vector<unsigned char> notRiff = {'L', 'I', 'S', 'T', 99, 0, 0, 0};
    EXPECT_EQ(cutShortAudio(whole), "");
    EXPECT_EQ(cutShortAudio(notRiff), "");
    EXPECT_EQ(cutShortAudio(cut),
              "its XWM block is cut short (its RIFF header counts 5 bytes, only 4 are present)");
}

}  // namespace
}  // namespace tembrix::fuzformat
