#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "FoundPaths.h"
#include "batch/AudioLines.h"
#include "batch/FolderBatchCommand.h"
#include "batch/PerFileAction.h"
#include "batch/ToolNotes.h"

namespace tembrix::batch {
namespace {

struct Row {
    int id;
    int payload;
    std::string prompt, suffix, completion;
};

TEST(FolderBatchCommand, TableHoldsTheCommandsInButtonOrder) {
    const Row expected[] = {
        {1000, 133, "选择源文件目录", "\\*.fuz", "解包完成！"},
        {1001, 132, "选择源文件目录", "\\*.xwm", "目录下所有xwm已全部转换成wav格式！"},
        {1002, 133, "选择源文件目录", "\\*.xwm", "压包完成！"},
        {1003, 132, "选择源文件目录", "\\*.wav", "目录下所有wav已全部转换成xwm格式！"},
        {1004, 0, "选择文件目录", "\\*.fuz", "删除完成！"},
        {1005, 0, "选择文件目录", "\\*.wav", "删除完成！"},
        {1006, 0, "选择文件目录", "\\*.xwm", "删除完成！"},
        {1007, 0, "选择文件目录", "\\*.lip", "删除完成！"},
        {1010, 132, "选择源文件目录", "\\*.*", "目录下所有音频已全部转换成fuz格式！"},
        {1011, 132, "选择源文件目录", "\\*.*", "目录下所有音频已全部转换成xwm格式！"},
        {1015, 132, "选择文件目录", "\\*.fuz", "检查完成！"},
    };
    const auto commands = folderBatchCommands();
    ASSERT_EQ(commands.size(), std::size(expected));
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto& c = commands[i];
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(c.buttonId, expected[i].id);
        EXPECT_EQ(c.payload ? c.payload->resourceId : 0, expected[i].payload);
        EXPECT_EQ(c.promptTitle, expected[i].prompt);
        EXPECT_EQ(c.searchSuffix, expected[i].suffix);
        EXPECT_EQ(c.completionText, expected[i].completion);
        EXPECT_EQ(&commandForButton(c.buttonId), &c);
    }
    EXPECT_STREQ(kCancelText, "操作取消！");
    EXPECT_FALSE(isCommandButton(999));
    EXPECT_THROW(commandForButton(999), std::out_of_range);
}

struct ArgumentCase {
    PerFileAction action;
    std::string entry;
    std::vector<std::string> arguments;
    std::string windowsLine;
};

TEST(PerFileAction, ArgumentsDeriveLowerCaseNamesFromTheEntryPath) {
    const ArgumentCase cases[] = {
        {PerFileAction::UnpackFuz, "/v/a b.FUZ", {"-e", "/v/a b.FUZ"}, R"(-e "/v/a b.FUZ")"},
        {PerFileAction::PackFuz,
         "/v/X.XWM",
         {"-c", "/v/X.fuz", "/v/X.XWM", "/v/X.lip"},
         R"(-c "/v/X.fuz" "/v/X.XWM" "/v/X.lip")"},
        {PerFileAction::XwmToWav,
         "/voice/line1.xwm",
         {"-b", "32000", "/voice/line1.xwm", "/voice/line1.wav"},
         R"(-b 32000 "/voice/line1.xwm" "/voice/line1.wav")"},
        {PerFileAction::WavToXwm,
         "/v/$(x).Wav",
         {"-b", "32000", "/v/$(x).Wav", "/v/$(x).xwm"},
         R"(-b 32000 "/v/$(x).Wav" "/v/$(x).xwm")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto arguments = toolArgumentsFor(c.action, c.entry);
        EXPECT_EQ(arguments.argumentList(), c.arguments);
        EXPECT_EQ(arguments.windowsArgumentLine(), c.windowsLine);
    }
}

TEST(PerFileAction, AudioArgumentsCarryTheVoiceOptionsAndTheLipBeforeThePaths) {
    const ArgumentCase cases[] = {
        {PerFileAction::AudioToFuz,
         "/v/line.FLAC",
         {"-b", "48000", "-m", "-n", "-18", "-l", "/v/LINE.lip", "/v/line.FLAC", "/v/line.fuz"},
         R"(-b 48000 -m -n -18 -l "/v/LINE.lip" "/v/line.FLAC" "/v/line.fuz")"},
        {PerFileAction::AudioToXwm,
         "/v.d/no extension",
         {"-b", "48000", "-m", "-n", "-18", "/v.d/no extension", "/v.d/no extension.xwm"},
         R"(-b 48000 -m -n -18 "/v.d/no extension" "/v.d/no extension.xwm")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        AudioOptions options{48000, true, -18, "/v/LINE.lip"};
        const auto arguments = audioArgumentsFor(c.action, c.entry, options);
        EXPECT_EQ(arguments.argumentList(), c.arguments);
        EXPECT_EQ(arguments.windowsArgumentLine(), c.windowsLine);
    }
    AudioOptions stereo{32000, false, std::nullopt, std::nullopt};
    EXPECT_EQ(audioArgumentsFor(PerFileAction::AudioToFuz, "/v/a.mp3", stereo).argumentList(),
              (std::vector<std::string>{"-b", "32000", "/v/a.mp3", "/v/a.fuz"}));
}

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
