// The two audio commands over folders of real recordings, made at test time by Debian's
// ffmpeg and converted by the built xwmaconv.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "ScriptedUserInterface.h"
#include "TestFiles.h"
#include "batch/RunFolderBatch.h"
#include "batch/ToolPayload.h"
#include "batch/UserChoices.h"
#include "platform/MemorySettingsStore.h"

namespace tembrix::batch {
namespace {

using testing::fuzOf;
using testing::readFile;
using testing::ScriptedUserInterface;
using testing::TempFolder;
using testing::writeFile;

constexpr std::uint16_t kAudioToFuz = 1010;
constexpr std::uint16_t kAudioToXwm = 1011;

bool shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

bool haveFfmpeg() {
    static const bool present = shell("ffmpeg -version");
    return present;
}

// A 1 s tone of `channels` channels in the format `options` give.
void makeLine(const std::filesystem::path& file, int channels, const std::string& options) {
    ASSERT_TRUE(shell("ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=330:duration=1 -ac " +
                      std::to_string(channels) + " " + options + " '" + file.string() + "'"))
        << file;
}

class AudioCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!haveFfmpeg())
            GTEST_SKIP() << "Debian's ffmpeg is not installed (scripts/install-deps.sh)";
    }
    void run(std::uint16_t button, ScriptedUserInterface& ui) {
        RunFolderBatch(commandForButton(button), ui,
                       {programDirectory.path(), 2, platform::findToolPayload, &settings});
    }
    // An xWMA file made from a tone, by way of the audio -> .xwm command in a folder of its own.
    std::string xwmaLine() {
        TempFolder scratch;
        makeLine(scratch / "tone.flac", 1, "-c:a flac");
        ScriptedUserInterface ui(scratch.path());
        run(kAudioToXwm, ui);
        return readFile(scratch / "tone.xwm");
    }

    TempFolder programDirectory;
    TempFolder folder;
    platform::MemorySettingsStore settings;
};

// Every line becomes X.fuz and nothing else appears: with its .lip (any letter case), or with
// an empty LIP block, counted and named; xWMA is packed as it is; of two inputs of one name the
// better source makes the line, and the other is left aside, named; two of one rank clash, and
// they and files that are no audio fail and leave earlier outputs alone.
TEST_F(AudioCommandsTest, AudioToFuzPacksEveryLineWithOrWithoutItsLip) {
    const std::string xwma = xwmaLine();
    makeLine(folder / "greeting.mp3", 2, "-c:a libmp3lame");
    writeFile(folder / "greeting.LIP", "lip of greeting");
    makeLine(folder / "farewell.ogg", 2, "-c:a libvorbis");
    makeLine(folder / "clash.mp3", 1, "-c:a libmp3lame");
    makeLine(folder / "Clash.m4a", 1, "-c:a aac");
    makeLine(folder / "best.flac", 1, "-c:a flac");
    makeLine(folder / "best.ogg", 1, "-c:a libvorbis");
    writeFile(folder / "packed.xwm", xwma);
    writeFile(folder / "notes.mp3", "not a recording\n");
    writeFile(folder / "notes.fuz", "earlier notes");

    ScriptedUserInterface ui(folder.path());
    run(kAudioToFuz, ui);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind(
                  "找到 8 个音频文件：成功 4 个，失败 3 个。\n运行已结束，但有文件失败。\n"
                  "3 条语音没有 .lip，以空的 LIP 块打包。\n"
                  "1 个输入有同名的更好来源，未转换，都列在详情中。\n",
                  0),
              0u)
        << ui.messages[0];
    const std::string& details = ui.details[0];
    EXPECT_NE(details.find("clash.mp3：与 Clash.m4a 同名，两个都未转换"), std::string::npos)
        << details;
    EXPECT_NE(details.find("Clash.m4a：与 clash.mp3 同名，两个都未转换"), std::string::npos);
    EXPECT_NE(details.find("best.ogg：未转换：同名的 best.flac 是更好的来源"), std::string::npos);
    EXPECT_NE(details.find("notes.mp3：错误："), std::string::npos);
    EXPECT_NE(details.find("不是可以读取的音频"), std::string::npos);
    EXPECT_NE(details.find("farewell.ogg：没有 .lip，以空的 LIP 块打包"), std::string::npos);
    EXPECT_NE(details.find("packed.xwm：没有 .lip，以空的 LIP 块打包"), std::string::npos);

    const std::string greeting = readFile(folder / "greeting.fuz");
    EXPECT_EQ(greeting.substr(0, 12), std::string("FUZE\1\0\0\0\x0f\0\0\0", 12));
    EXPECT_EQ(greeting.substr(12, 15), "lip of greeting");
    EXPECT_EQ(greeting.substr(27, 4), "RIFF");
    EXPECT_EQ(readFile(folder / "farewell.fuz").substr(8, 8), std::string("\0\0\0\0RIFF", 8));
    EXPECT_EQ(readFile(folder / "packed.fuz"), fuzOf("", xwma));
    EXPECT_EQ(readFile(folder / "notes.fuz"), "earlier notes");
    EXPECT_EQ(folder.entries(),
              (std::vector<std::string>{"Clash.m4a", "best.flac", "best.fuz", "best.ogg",
                                        "clash.mp3", "farewell.fuz", "farewell.ogg", "greeting.LIP",
                                        "greeting.fuz", "greeting.mp3", "notes.fuz", "notes.mp3",
                                        "packed.fuz", "packed.xwm"}));
}

// The same inputs become X.xwm; an .xwm already holding xWMA stays as it is.
TEST_F(AudioCommandsTest, AudioToXwmEncodesOrKeepsXwma) {
    const std::string xwma = xwmaLine();
    makeLine(folder / "line.opus", 1, "-c:a libopus");
    writeFile(folder / "ready.xwm", xwma);
    ScriptedUserInterface ui(folder.path());
    run(kAudioToXwm, ui);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"目录下所有音频已全部转换成xwm格式！\n"
                                                    "找到 2 个音频文件：成功 2 个，失败 0 个。\n"
                                                    "工具对 2 个文件有提示，都列在详情中。"});
    EXPECT_NE(ui.details[0].find("ready.xwm：提示：ready.xwm：已是 xWMA 文件；保持原样"),
              std::string::npos)
        << ui.details[0];
    EXPECT_EQ(readFile(folder / "ready.xwm"), xwma);
    EXPECT_EQ(readFile(folder / "line.xwm").substr(8, 4), "XWMA");
}

// A folder worked before converts every line again: a second audio -> xwm over its own outputs
// (at another bit rate), and audio -> fuz over X.wav, X.xwm and X.lip, take the best source of
// each line, leave the xWMA aside, and fail nothing.
TEST_F(AudioCommandsTest, AFolderWorkedBeforeConvertsEveryLineAgain) {
    makeLine(folder / "one.wav", 1, "-c:a pcm_s16le");
    makeLine(folder / "two.mp3", 1, "-c:a libmp3lame");
    ScriptedUserInterface first(folder.path());
    run(kAudioToXwm, first);
    const std::string earlier = readFile(folder / "one.xwm");

    UserChoices(settings).setBitRate(48000);
    ScriptedUserInterface again(folder.path());
    run(kAudioToXwm, again);
    ASSERT_EQ(again.messages.size(), 1u);
    EXPECT_EQ(again.messages[0].rfind("目录下所有音频已全部转换成xwm格式！\n"
                                      "找到 4 个音频文件：成功 2 个，失败 0 个。\n"
                                      "2 个输入有同名的更好来源，未转换，都列在详情中。",
                                      0),
              0u)
        << again.messages[0];
    EXPECT_NE(readFile(folder / "one.xwm"), earlier);

    writeFile(folder / "one.lip", "lip of one");
    ScriptedUserInterface packed(folder.path());
    run(kAudioToFuz, packed);
    ASSERT_EQ(packed.messages.size(), 1u);
    EXPECT_NE(packed.messages[0].find("找到 4 个音频文件：成功 2 个，失败 0 个。"),
              std::string::npos)
        << packed.messages[0];
    EXPECT_EQ(readFile(folder / "one.fuz").substr(12, 10), "lip of one");
    EXPECT_NE(packed.details[0].find("one.xwm：未转换：同名的 one.wav 是更好的来源"),
              std::string::npos)
        << packed.details[0];
}

// With even loudness on, the summary says how many lines reached the target and by how much
// they changed, and the details give each line's loudness and gain as the tool measured them.
TEST_F(AudioCommandsTest, EvenLoudnessIsSummedUp) {
    UserChoices(settings).setEvenLoudness(true);
    UserChoices(settings).setLoudnessTarget(-16);
    makeLine(folder / "quiet.flac", 1, "-af volume=-12dB -c:a flac");
    makeLine(folder / "loud.flac", 1, "-af volume=12dB -c:a flac");
    ScriptedUserInterface ui(folder.path());
    run(kAudioToFuz, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& text = ui.messages[0];
    EXPECT_NE(
        text.find("响度均衡（目标 -16 LUFS）：2 条语音达到目标（相差不超过 0.5 LU），增益从 -"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(" dB 到 +"), std::string::npos) << text;
    for (const char* line : {"loud.flac：响度 ", "quiet.flac：响度 "})
        EXPECT_NE(ui.details[0].find(line), std::string::npos) << ui.details[0];
    EXPECT_EQ(ui.details[0].find("Note:"), std::string::npos) << ui.details[0];
}

// With the limiter and the trim on, the summary counts the lines trimmed and the time cut,
// and the lines the limiter lowered with the highest true peak left; each line's facts are in
// the details, not as the tool's notes.
TEST_F(AudioCommandsTest, TrimAndLimiterAreSummedUp) {
    UserChoices choices(settings);
    choices.setEvenLoudness(true);
    choices.setLoudnessTarget(-16);
    choices.setLimitPeaks(true);
    choices.setTrimSilence(true);
    choices.setTrimPad(100);
    // Tones of 1 s with 1 s of silence at each end, one of them with clicks far above its
    // loudness.
    makeLine(folder / "padded.flac", 1,
             "-af adelay=1000:all=1,apad=pad_dur=1,volume=-20dB -c:a flac");
    makeLine(folder / "clicks.flac", 1,
             "-af 'volume=-20dB,aeval=val(0)+if(lt(mod(t\\,0.25)\\,0.001)\\,0.3\\,0),"
             "adelay=1000:all=1,apad=pad_dur=1' -c:a flac");
    ScriptedUserInterface ui(folder.path());
    run(kAudioToXwm, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& text = ui.messages[0];
    EXPECT_NE(text.find("响度均衡（目标 -16 LUFS）：2 条语音达到目标"), std::string::npos) << text;
    EXPECT_NE(text.find("静音修剪（首尾各留 0.1 秒）：2 条语音去掉了多余的静音，共 3."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("；0 条语音补足了静音。"), std::string::npos) << text;
    EXPECT_NE(text.find("限幅器压低了 1 条语音的峰值，最多 "), std::string::npos) << text;
    const std::string& details = ui.details[0];
    for (const char* line :
         {"padded.flac：首尾静音修剪为 0.1 秒，长度变化 -1.", "clicks.flac：限幅器压低峰值最多 "})
        EXPECT_NE(details.find(line), std::string::npos) << details;
    EXPECT_EQ(details.find("Note:"), std::string::npos) << details;
}

}  // namespace
}  // namespace tembrix::batch
