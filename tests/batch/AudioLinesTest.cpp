#include <gtest/gtest.h>

#include "FoundPaths.h"
#include "batch/AudioLines.h"

namespace tembrix::batch {
namespace {

// Namesakes share a folder and a base name in any letter case; a LIP file pairs by base name,
// the exact one first.
TEST(AudioLines, NamesakesFailTogetherAndLipFilesPairInAnyCase) {
    const auto inputs = testing::foundIn(
        "/v", {"a.wav", "A.mp3", "b.ogg", "sub/a.flac", "Cc.m4a", "x/sub/d.wav", "sub/x/e.wav"});
    // The LIP files' search met the folders in another order; a folder of the same name
    // elsewhere is another folder.
    const auto lips = testing::foundIn(
        "/v", {"x/sub/e.lip", "sub/x/d.lip", "B.LIP", "b.lip", "sub/A.Lip", "cc.lip"});
    const AudioLines lines(inputs, lips);
    EXPECT_EQ(lines.namesake(0), std::optional<std::size_t>(1));
    EXPECT_EQ(lines.namesake(1), std::optional<std::size_t>(0));
    for (const std::size_t alone : {2u, 3u, 4u}) EXPECT_EQ(lines.namesake(alone), std::nullopt);
    EXPECT_EQ(lines.lipFor(0), std::nullopt);
    EXPECT_EQ(lines.lipFor(2), std::optional<std::filesystem::path>("/v/b.lip"));
    EXPECT_EQ(lines.lipFor(3), std::optional<std::filesystem::path>("/v/sub/A.Lip"));
    EXPECT_EQ(lines.lipFor(4), std::optional<std::filesystem::path>("/v/cc.lip"));
    EXPECT_EQ(lines.lipFor(5), std::nullopt);
    EXPECT_EQ(lines.lipFor(6), std::nullopt);
}

}  // namespace
}  // namespace tembrix::batch
