#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FoundPaths.h"
#include "batch/AudioLines.h"

namespace tembrix::batch {
namespace {

// Every input here is its own line but for "a.wav" and "A.mp3", which share a folder and a base
// name in any letter case; a LIP file pairs by base name in any letter case, and two that
// differ only in case clash.
TEST(AudioLines, LipFilesPairInAnyCaseWithinTheirOwnFolder) {
    const auto inputs = testing::foundIn(
        "/v", {"a.wav", "A.mp3", "b.ogg", "sub/a.flac", "Cc.m4a", "x/sub/d.wav", "sub/x/e.wav"});
    // The LIP files' search met the folders in another order; a folder of the same name
    // elsewhere is another folder.
    const auto lips = testing::foundIn(
        "/v", {"x/sub/e.lip", "sub/x/d.lip", "B.LIP", "b.lip", "sub/A.Lip", "cc.lip"});
    const AudioLines lines(inputs, lips, [](std::size_t) { return SourceRank::Lossy; });
    EXPECT_EQ(lines.clashesWith(0), std::optional<std::size_t>(1));
    EXPECT_EQ(lines.clashesWith(1), std::optional<std::size_t>(0));
    for (const std::size_t alone : {2u, 3u, 4u}) EXPECT_EQ(lines.clashesWith(alone), std::nullopt);
    EXPECT_EQ(lines.lipClash(3), std::nullopt);
    EXPECT_EQ(lines.lipFor(0), std::nullopt);
    // Two LIP files of one name in two cases: the line takes neither, and names both.
    EXPECT_EQ(lines.lipFor(2), std::nullopt);
    EXPECT_EQ(lines.lipClash(2),
              (std::pair<std::filesystem::path, std::filesystem::path>("/v/B.LIP", "/v/b.lip")));
    EXPECT_EQ(lines.lipFor(3), std::optional<std::filesystem::path>("/v/sub/A.Lip"));
    EXPECT_EQ(lines.lipFor(4), std::optional<std::filesystem::path>("/v/cc.lip"));
    EXPECT_EQ(lines.lipFor(5), std::nullopt);
    EXPECT_EQ(lines.lipFor(6), std::nullopt);

    // Letter case is every script's, not ASCII's alone.
    const AudioLines cyrillic(testing::foundIn("/v", {"Äpfel.mp3", "Привет.wav"}),
                              testing::foundIn("/v", {"äpfel.lip", "привет.LIP"}),
                              [](std::size_t) { return SourceRank::Lossy; });
    EXPECT_EQ(cyrillic.lipFor(0), std::optional<std::filesystem::path>("/v/äpfel.lip"));
    EXPECT_EQ(cyrillic.lipFor(1), std::optional<std::filesystem::path>("/v/привет.LIP"));
}

// Among inputs that share a name, the best source makes the line (lossless before lossy before
// xWMA) and the others are left aside for it; only two of the best rank clash.
TEST(AudioLines, TheBestSourceOfANameMakesItsLine) {
    using R = SourceRank;
    struct Case {
        const char* name;
        std::vector<std::filesystem::path> files;
        std::vector<R> ranks;
        std::map<std::size_t, std::size_t> leftAsideFor;
        std::map<std::size_t, std::size_t> clashesWith;
    };
    const Case cases[] = {
        {"a master beside its outputs", {"x.wav", "x.xwm"}, {R::Lossless, R::Xwma}, {{1, 0}}, {}},
        {"lossy before xWMA", {"x.mp3", "X.XWM"}, {R::Lossy, R::Xwma}, {{1, 0}}, {}},
        {"lossless before lossy",
         {"x.flac", "x.ogg", "x.xwm"},
         {R::Lossless, R::Lossy, R::Xwma},
         {{1, 0}, {2, 0}},
         {}},
        {"a .wav holding xWMA ranks as xWMA",
         {"x.wav", "x.opus"},
         {R::Xwma, R::Lossy},
         {{0, 1}},
         {}},
        {"two of the best rank clash",
         {"x.wav", "x.flac", "x.xwm"},
         {R::Lossless, R::Lossless, R::Xwma},
         {{2, 0}},
         {{0, 1}, {1, 0}}},
        {"two xWMA alone clash", {"x.xwm", "x.wav"}, {R::Xwma, R::Xwma}, {}, {{0, 1}, {1, 0}}},
        {"letter case beyond ASCII",
         {"Ärger.mp3", "ärger.ogg"},
         {R::Lossy, R::Lossy},
         {},
         {{0, 1}, {1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto inputs = testing::foundIn("/v", c.files);
        const AudioLines lines(inputs, platform::FoundFiles("/v"),
                               [&](std::size_t index) { return c.ranks[index]; });
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            SCOPED_TRACE(c.files[i].string());
            const auto aside = c.leftAsideFor.find(i);
            EXPECT_EQ(lines.leftAsideFor(i), aside == c.leftAsideFor.end()
                                                 ? std::nullopt
                                                 : std::optional<std::size_t>(aside->second));
            const auto clash = c.clashesWith.find(i);
            EXPECT_EQ(lines.clashesWith(i), clash == c.clashesWith.end()
                                                ? std::nullopt
                                                : std::optional<std::size_t>(clash->second));
        }
    }
}

}  // namespace
}  // namespace tembrix::batch
