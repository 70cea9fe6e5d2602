/*
 * Checks that parsing an xWMA file and building one undo each other. One test parses the shared
 * sample, pins its header values and rebuilds the file from the parsed format, dpds table and data
 * range; the other starts from parts made in memory with an odd data length, builds a file and
 * parses it back.
 */
#include <gtest/gtest.h>

#include "ToolRun.h"
#include "XwmaBytes.h"
#include "xwmaconv/container/XwmaContainer.h"

namespace tembrix::xwmaconv::container {
namespace {

using xwmaconv::testing::buildXwmaFile;
using xwmaconv::testing::parseXwmaBytes;
using xwmaconv::testing::readFile;
using xwmaconv::testing::sampleXwma;

std::vector<std::uint8_t> sampleBytes() {
    const std::string text = readFile(sampleXwma());
    return {text.begin(), text.end()};
}

TEST(XwmaContainer, ParsesTheSampleAndRebuildsItByteForByte) {
    if (sampleXwma().empty())
        GTEST_SKIP() << "shared xWMA sample not found under " TEMBRIX_TESTDATA_DIR;
    const auto file = sampleBytes();
    std::string error;
    const auto layout = parseXwmaBytes(file, error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->format.formatTag, 0x0161);
    EXPECT_EQ(layout->format.channels, 2);
    EXPECT_EQ(layout->format.sampleRate, 32000u);
    EXPECT_EQ(layout->format.avgBytesPerSec, 6000u);
    EXPECT_EQ(layout->format.blockAlign, 2304);
    ASSERT_EQ(layout->dpds.size(), 15u);
    // The last dpds entry is the decoded length in bytes: 720896 / (2 channels * 2 bytes) = 180224
    // frames.
    EXPECT_EQ(layout->dpds.back(), 720896u);
    EXPECT_EQ(layout->dataSize, 15u * 2304);

    // The data range is given as an offset into the whole file, so it is cut from the same bytes
    // that were parsed.
    const auto data = std::span(file).subspan(layout->dataOffset, layout->dataSize);
    EXPECT_EQ(buildXwmaFile(layout->format, layout->dpds, data), file);
}

TEST(XwmaContainer, OddDataGetsAPadByteAndParsesBack) {
    const WaveFormat format{0x0161, 1, 22050, 2500, 929, 16};
    const std::vector<std::uint32_t> dpds{4096};
    const std::vector<std::uint8_t> data{1, 2, 3};
    const auto file = buildXwmaFile(format, dpds, data);
    EXPECT_EQ(file.size() % 2, 0u);

    std::string error;
    const auto layout = parseXwmaBytes(file, error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->format.blockAlign, 929);
    EXPECT_EQ(layout->dpds, dpds);
    // The parsed size has to be 3, the data without its pad byte; counting the pad would give a
    // fourth element and fail here.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + layout->dataOffset,
                                        file.begin() + layout->dataOffset + layout->dataSize),
              data);
}

}  // namespace
}  // namespace tembrix::xwmaconv::container
