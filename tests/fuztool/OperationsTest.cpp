/*
 * Runs the built tool on good input and compares the files it writes byte for byte. The tests
 * create containers, extract them and insert single blocks, with the expected container built by
 * fuzOf or spelled out as bytes. expectRun carries the shared rule that a successful run prints
 * nothing and returns 0. Many outputs already exist with other contents, so that leftovers of an
 * older file would show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FuzToolRun.h"

namespace tembrix::fuztool::testing {
namespace {

// Bytes that look like a header, and every byte value, must pass through unchanged.
std::string awkwardBytes(std::size_t size) {
    // These 16 bytes are a whole header and the word "FUZE". The bytes after them step by 7, which
    // shares no factor with 256, so 256 steps meet each byte value once; from a size of 272 on,
    // all are present.
    std::string bytes = fuzOf("FUZE", "");
    for (std::size_t i = 0; bytes.size() < size; ++i) bytes.push_back(static_cast<char>(i * 7));
    // Only matters for sizes under 16, where the start alone is already too long.
    return bytes.substr(0, size);
}

void expectRun(const TempFolder& folder, const std::vector<std::string>& args) {
    const auto result = runFuzTool(folder.path(), args);
    // Joined so that one check covers both streams and shows whatever was printed.
    EXPECT_EQ(result.standardOutput + result.standardError, "");
    EXPECT_EQ(result.exitStatus, 0);
}

// An empty sound is refused (see the faults); an empty LIP block is the header and the sound.
TEST(CreateTest, AnEmptyLipMakesTheHeaderWithLengthZeroAndTheSound) {
    TempFolder folder;
    writeFile(folder / "a.lip", "");
    writeFile(folder / "a.xwm", "x");
    expectRun(folder, {"-c", "a.fuz", "a.lip", "a.xwm"});
    // The length 13 is given because the header's zero bytes would end the literal early.
    EXPECT_EQ(readFile(folder / "a.fuz"), std::string("FUZE\1\0\0\0\0\0\0\0x", 13));
}

TEST(CreateTest, LipLengthIsLittleEndianAndXwmFollowsTheLipBlock) {
    TempFolder folder;
    const auto lip = awkwardBytes(300);
    writeFile(folder / "c.Lip", lip);
    writeFile(folder / "b.XWM", "xwm bytes");
    writeFile(folder / "a.fuz", std::string(1000, 'o'));  // longer than the new one
    // The sound is named before the LIP file, yet the blocks keep their order in the container.
    // The missing d.txt is a fourth argument and is ignored.
    expectRun(folder, {"-c", "a.fuz", "b.XWM", "c.Lip", "d.txt"});
    const auto fuz = readFile(folder / "a.fuz");
    // 300 = 0x12C, stored low byte first as 2C 01 00 00.
    EXPECT_EQ(fuz.substr(0, 12), std::string("FUZE\1\0\0\0\x2C\1\0\0", 12));
    EXPECT_EQ(fuz.substr(12, 300), lip);
    EXPECT_EQ(fuz.substr(312), "xwm bytes");
}

// The stem is the container's path without its last extension, to which .lip and .xwm are added.
struct ExtractCase {
    std::string container;
    std::string stem;
};

class ExtractTest : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractTest, WritesLipAndXwmBesideTheContainerOverEarlierOnes) {
    TempFolder folder;
    std::filesystem::create_directories((folder / GetParam().container).parent_path());
    const auto fuz = fuzOf("lip block", awkwardBytes(5000));
    writeFile(folder / GetParam().container, fuz);
    // Longer than the 5000 bytes to come, so a file that was overwritten but not shortened would
    // fail.
    writeFile(folder / (GetParam().stem + ".xwm"), std::string(9000, 'o'));

    expectRun(folder, {"-e", GetParam().container, "ignored"});

    EXPECT_EQ(readFile(folder / (GetParam().stem + ".lip")), "lip block");
    EXPECT_EQ(readFile(folder / (GetParam().stem + ".xwm")), awkwardBytes(5000));
}

// A name without an extension is kept whole, and the dot in the folder dot.d must not be taken for
// the start of one.
INSTANTIATE_TEST_SUITE_P(AnyName, ExtractTest,
                         ::testing::Values(ExtractCase{"voice.FUZ", "voice"},
                                           ExtractCase{"voice", "voice"},
                                           ExtractCase{"voice.bin", "voice"},
                                           ExtractCase{"dot.d/voice", "dot.d/voice"},
                                           ExtractCase{"sub/../sub/v.fuz", "sub/v"}));

TEST(ExtractTest, EmptyLipBlockGivesEmptyLipFile) {
    TempFolder folder;
    writeFile(folder / "a.fuz", fuzOf("", "everything after the header"));
    writeFile(folder / "a.lip", "old");
    expectRun(folder, {"-e", (folder / "a.fuz").string()});
    EXPECT_EQ(readFile(folder / "a.lip"), "");
    EXPECT_EQ(readFile(folder / "a.xwm"), "everything after the header");
}

TEST(ExtractTest, LargeBlocksAtAnUnalignedOffsetComeBackWhole) {
    TempFolder folder;
    // An odd size puts the sound at 12 + 700001 = 700013, off any even boundary.
    const auto lip = awkwardBytes(700'001);
    const auto xwm = awkwardBytes(1'300'003);
    writeFile(folder / "a.fuz", fuzOf(lip, xwm));
    expectRun(folder, {"-e", "a.fuz"});
    EXPECT_EQ(readFile(folder / "a.lip"), lip);
    EXPECT_EQ(readFile(folder / "a.xwm"), xwm);
    // Packs the extracted files again, sound first, and must arrive at the same container.
    expectRun(folder, {"-c", "b.fuz", "a.xwm", "a.lip"});
    EXPECT_EQ(readFile(folder / "b.fuz"), fuzOf(lip, xwm));
}

TEST(InsertTest, LipReplacesOnlyTheLipBlockAndLaterArgumentWins) {
    TempFolder folder;
    writeFile(folder / "a.fuz", fuzOf("old lip", "kept xwm"));
    writeFile(folder / "b.lip", "not this");
    writeFile(folder / "c.lip", "new lip");
    expectRun(folder, {"-c", "a.fuz", "b.lip", "c.lip"});
    EXPECT_EQ(readFile(folder / "a.fuz"), fuzOf("new lip", "kept xwm"));
}

TEST(InsertTest, XwmReplacesOnlyTheXwmBlock) {
    TempFolder folder;
    writeFile(folder / "a.fuz", fuzOf("kept lip", "old xwm that was longer"));
    writeFile(folder / "b.xwm", "new xwm");
    // The container is found by its extension, not its place. The new sound is shorter, so the
    // container has to shrink as well.
    expectRun(folder, {"-c", "b.xwm", "a.fuz"});
    EXPECT_EQ(readFile(folder / "a.fuz"), fuzOf("kept lip", "new xwm"));
}

}  // namespace
}  // namespace tembrix::fuztool::testing
