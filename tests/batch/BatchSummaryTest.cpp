#include <gtest/gtest.h>

#include "FoundPaths.h"
#include "batch/BatchSummary.h"
#include "batch/TextLookup.h"
#include "batch/UserChoices.h"
#include "platform/MemorySettingsStore.h"

namespace tembrix::batch {
namespace {

// The closing message the run's own kind of work gives.
platform::Message summaryOf(const RunFacts& facts) {
    platform::MemorySettingsStore settings;
    const UserChoices choices(settings);
    return facts.command.work.begin({nullptr, choices, nullptr})->summary(facts);
}

struct SummaryCase {
    const char* name;
    std::uint16_t button;
    std::size_t found, done, failed, stopped;
    bool cancelled;
    std::string text;
};

// 3,000 files with 3 failures, a cancelled run with lines the cancel stopped midway, which count
// apart from those not started and are named, a clean delete and a delete with a failure.
TEST(BatchSummary, CountsComeWithTheCompletionTextAndFailuresAreListedWhole) {
    const SummaryCase cases[] = {
        {"all done", IDC_UNPACK_FUZ, 3000, 3000, 0, 0, false,
         "解包完成！\n找到 3000 个 .fuz 文件：成功 3000 个，失败 0 个。"},
        {"three failed", IDC_XWM_TO_WAV, 3000, 3000, 3, 0, false,
         "找到 3000 个 .xwm 文件：成功 2997 个，失败 3 个。\n运行已结束，但有文件失败。\n"
         "每个失败的文件及其原因都列在详情中。"},
        {"cancelled", IDC_WAV_TO_XWM, 43, 12, 2, 3, true,
         "操作取消！\n找到 43 个 .wav 文件：成功 10 个，失败 2 个，中途停止 3 个，未开始 28 个。\n"
         "每个失败的文件及其原因都列在详情中。"},
        {"deleted", IDC_DELETE_FUZ, 10, 10, 0, 0, false,
         "删除完成！\n找到 10 个 .fuz 文件：成功 10 个，失败 0 个。\n"
         "10 个文件已移到回收站，可以从回收站还原。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunFacts facts{
            commandForButton(c.button), "/voice", false, platform::FoundFiles("/voice"), {}};
        const auto sub = facts.entries.addFolder(platform::FoundFiles::kTop, "sub");
        for (std::size_t i = 0; i < c.found; ++i) facts.entries.add(sub, std::to_string(i) + ".x");
        facts.result = {c.found, c.done, c.cancelled, {}};
        for (std::size_t i = 0; i < c.failed; ++i)
            facts.result.failures.push_back({i * 7, "Error " + std::to_string(i)});
        for (std::size_t i = 0; i < c.stopped; ++i) facts.result.stopped.push_back(c.done + i);
        facts.toTrash = true;

        const platform::Message message = summaryOf(facts);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.warning, c.failed > 0);
        std::string details;
        for (std::size_t i = 0; i < c.failed; ++i)
            details += (i ? "\n" : "") + ("sub/" + std::to_string(i * 7) + ".x：Error ") +
                       std::to_string(i);
        for (std::size_t i = 0; i < c.stopped; ++i)
            details +=
                "\nsub/" + std::to_string(c.done + i) + ".x：取消时正在处理，中途停止，未完成";
        EXPECT_EQ(message.details, details);
    }
}

// Audio lines: those packed without a .lip are counted and named; of the lines brought to the
// loudness, those that reached the target and those the peak limit held back are counted, and
// each line's loudness and gain is listed.
TEST(BatchSummary, AudioLinesCountThoseWithoutALipAndWhatTheLoudnessReached) {
    RunFacts facts{commandForButton(1010),
                   "/voice",
                   false,
                   testing::foundIn("/voice", {"a.mp3", "b.wav", "c.flac"}),
                   {}};
    facts.result.total = facts.result.done = 3;
    facts.result.packedWithoutLip = {0, 2};
    facts.result.loudness = {{0, {-12.76, -3.24}}, {1, {-16.2, 0.2}}, {2, {-30.0, 7.5}}};
    facts.loudnessTarget = -16;
    const platform::Message message = summaryOf(facts);
    EXPECT_EQ(message.text,
              "目录下所有音频已全部转换成fuz格式！\n找到 3 个音频文件：成功 3 个，失败 0 个。\n"
              "2 条语音没有 .lip，以空的 LIP 块打包。\n"
              "响度均衡（目标 -16 LUFS）：2 条语音达到目标（相差不超过 0.5 LU），增益从 -3.2 dB 到 "
              "+7.5 dB。\n"
              "1 条语音受 -1 dBFS 峰值上限所限，没有达到目标，最多差 6.5 LU；详情列出每条语音的响度"
              "和增益。");
    EXPECT_EQ(message.details,
              "a.mp3：没有 .lip，以空的 LIP 块打包\nc.flac：没有 .lip，以空的 LIP 块打包\n"
              "a.mp3：响度 -12.8 LUFS，增益 -3.2 dB\nb.wav：响度 -16.2 LUFS，增益 +0.2 dB\n"
              "c.flac：响度 -30.0 LUFS，增益 +7.5 dB，受峰值上限所限，比目标低 6.5 LU");
    EXPECT_FALSE(message.warning);
}

// A run where every file was done but a tool noted something: the completion text stands, the
// notes are counted and listed, and nothing warns.
TEST(BatchSummary, NoticesOfADoneRunAreCountedAndListedWithoutAWarning) {
    RunFacts facts{commandForButton(IDC_WAV_TO_XWM),
                   "/voice",
                   false,
                   testing::foundIn("/voice", {"a.wav", "b.wav", "c.wav"}),
                   {}};
    facts.result.total = facts.result.done = 3;
    facts.result.notes = {{0, {"Note: a.wav: resampling", "Note: a.wav: mixed down"}},
                          {2, {"Note: c.wav: resampling"}}};
    const platform::Message message = batchSummary(facts);
    EXPECT_EQ(message.text,
              "目录下所有wav已全部转换成xwm格式！\n找到 3 个 .wav 文件：成功 3 个，失败 0 个。\n"
              "工具对 2 个文件有提示，都列在详情中。");
    EXPECT_EQ(message.details,
              "a.wav：提示：a.wav：resampling\na.wav：提示：a.wav：mixed down\n"
              "c.wav：提示：c.wav：resampling");
    EXPECT_FALSE(message.warning);
}

// Without matches the message says only that, never that all was done.
TEST(BatchSummary, NothingFoundNamesTheExtensionTheFolderAndWhatSubfoldersHold) {
    RunFacts facts{commandForButton(IDC_PACK_FUZ), "/mods/voice", false, {}, {}};
    const std::string counts = "\n找到 0 个 .xwm 文件：成功 0 个，失败 0 个。";
    EXPECT_EQ(batchSummary(facts).text, "文件夹“/mods/voice”中没有 .xwm 文件。" + counts);
    facts.inSubfolders = 2400;
    EXPECT_EQ(batchSummary(facts).text,
              "文件夹“/mods/voice”中没有 .xwm 文件。\n"
              "它的子文件夹中有 2400 个 .xwm 文件，勾选“包括子文件夹”即可包括它们。" +
                  counts);
    facts.includeSubfolders = true;
    EXPECT_EQ(batchSummary(facts).text,
              "文件夹“/mods/voice”及其子文件夹中都没有 .xwm 文件。" + counts);
    EXPECT_FALSE(batchSummary(facts).warning);
}

// A name with a line break or another control character is quoted with those characters
// written out, so that each file keeps its one line of the details; other names, Chinese and
// escaped bytes included, stay as they are.
TEST(BatchSummary, ANameWithAControlCharacterIsQuotedOnItsOneLine) {
    struct Case {
        std::filesystem::path name;
        std::string shown;
    };
    const Case cases[] = {
        {"a.wav", "a.wav"},
        {"a\nb.wav", "\"a\\nb.wav\""},
        {"tab\there.wav", "\"tab\\there.wav\""},
        {"cr\r.wav", "\"cr\\r.wav\""},
        {"bell\x07.wav", "\"bell\\x07.wav\""},
        {"del\x7F.wav", "\"del\\x7F.wav\""},
        {"next\xC2\x85line.wav", "\"next\\u0085line.wav\""},
        {"line\xE2\x80\xA8sep.wav", "\"line\\u2028sep.wav\""},
        {"sub/x\ny.wav", "\"sub/x\\ny.wav\""},
        {"游戏 声音.wav", "游戏 声音.wav"},
        {"\xC2\xA0space.wav", "\xC2\xA0space.wav"},
        {"bad\xFF.wav", "bad\\xFF.wav"},
    };
    std::vector<std::filesystem::path> names;
    for (const auto& c : cases) names.push_back(c.name);
    RunFacts facts{
        commandForButton(IDC_UNPACK_FUZ), "/voice", false, testing::foundIn("/voice", names), {}};
    facts.result.total = facts.result.done = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) facts.result.failures.push_back({i, "Error"});

    const std::string details = batchSummary(facts).details;
    std::size_t start = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(shownPath("/voice" / c.name, "/voice"), c.shown);
        const std::size_t end = details.find('\n', start);
        EXPECT_EQ(details.substr(start, end - start), c.shown + "：Error");
        start = end == std::string::npos ? details.size() : end + 1;
    }
    EXPECT_EQ(start, details.size());
}

TEST(TextLookup, FillsNumberedPlacesOnceAndGoesThroughTheInstalledLookup) {
    EXPECT_EQ(fillIn("%2 of %1, %10%", {"a", "b"}), "b of a, %10%");
    // An inserted value is not scanned again, so the %2 that came in through %1 stays.
    EXPECT_EQ(fillIn("%1 / %2", {"%2", "x"}), "%2 / x");
    setTextLookup([](const char*, const char* source) { return std::string("<") + source + ">"; });
    EXPECT_EQ(translate("BatchRun", "删除完成！"), "<删除完成！>");
    // The lookup is shared by the whole process; left installed, it would put brackets round the
    // texts of later tests.
    setTextLookup(nullptr);
    EXPECT_EQ(translate("BatchRun", "删除完成！"), "删除完成！");
}

}  // namespace
}  // namespace tembrix::batch
