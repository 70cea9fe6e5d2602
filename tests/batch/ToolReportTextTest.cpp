#include <gtest/gtest.h>

#include "EnglishLookup.h"
#include "batch/TextLookup.h"
#include "batch/ToolReportText.h"

namespace tembrix::batch {
namespace {

using testing::englishLookup;

struct Lines {
    const char* tool;  // as the tool writes it
    const char* chinese;
};

// Lines as the tools write them, with the reasons they nest and the names they fill in.
constexpr Lines kLines[] = {
    {"Error: bad.mp3: not audio that can be read (its bytes are none of WAV, xWMA, MP3, Ogg "
     "Vorbis or Opus, FLAC, MP4/M4A or AAC)",
     "错误：bad.mp3：不是可以读取的音频（它的字节不属于 WAV、xWMA、MP3、Ogg Vorbis 或 Opus、FLAC、"
     "MP4/M4A、AAC 中的任何一种）"},
    {"Error: a.xwm: cannot read the file: Permission denied",
     "错误：a.xwm：无法读取文件：权限不够"},
    {"Error: a.mp3: the MP3 data is damaged: decoding packet 3 failed",
     "错误：a.mp3：MP3 数据已损坏：解码第 3 个数据包失败"},
    {"Error: a.flac: the audio data is damaged: its headers cannot be read",
     "错误：a.flac：音频数据已损坏：它的头无法读取"},
    {"Error: FUZ-File 'one.fuz' is not a valid container: it does not start with 'FUZE'.",
     "错误：FUZ 文件“one.fuz”不是有效的容器：它不是以 FUZE 开头。"},
    {"Error: Specified LIP-File 'Line.lip' does not exist. This file is required for the "
     "selected operation.",
     "错误：指定的 LIP 文件“Line.lip”不存在。所选操作需要这个文件。"},
    {"Error: a: b.wav: the file holds no audio samples", "错误：a: b.wav：文件中没有音频采样"},
    {"Note: x.wav: resampling 11025 Hz to 22050 Hz, the nearest rate that carries 32000 bit/s",
     "提示：x.wav：已把 11025 Hz 重采样为 22050 Hz，这是能承载 32000 bit/s 的最近采样率"},
    {"Note: 台词.wav: mixing 2 channels down to mono", "提示：台词.wav：已把 2 个声道混合为单声道"},
    {"Error: x.wav: something no form knows", "错误：x.wav：something no form knows"},
    {"no tool wrote this", "no tool wrote this"},
    {"是文件夹，未处理", "是文件夹，未处理"},
};

class ToolReportTextTest : public ::testing::Test {
  protected:
    void TearDown() override { setTextLookup(nullptr); }
};

// Under a Chinese interface every form and every reason inside it is Chinese; the names, numbers
// and anything no form knows stay as the tool wrote them.
TEST_F(ToolReportTextTest, AChineseInterfaceReadsTheToolsLinesInChinese) {
    setTextLookup(nullptr);
    for (const auto& line : kLines) {
        SCOPED_TRACE(line.tool);
        EXPECT_EQ(toolReportText(line.tool), line.chinese);
    }
}

// The English form of each message is the tool's own wording, so an English interface shows
// every line exactly as the tool wrote it.
TEST_F(ToolReportTextTest, AnEnglishInterfaceShowsTheToolsLinesAsWritten) {
    setTextLookup(&englishLookup);
    for (const auto& line : kLines) {
        SCOPED_TRACE(line.tool);
        EXPECT_EQ(toolReportText(line.tool), line.tool);
    }
}

// A name may hold many ": ", and each is a place where a reason could begin. Every part of the
// line is read once: read anew for each way of laying the forms over it, this one line took
// seconds.
TEST_F(ToolReportTextTest, ALineWithManyReasonMarksInANameIsReadWhole) {
    setTextLookup(nullptr);
    std::string name = "x";
    for (int i = 0; i < 64; ++i) name += ": Note: y";
    const std::string shown =
        toolReportText("Error: " + name + ".wav: the file holds no audio samples");
    EXPECT_TRUE(shown.starts_with("错误：x")) << shown;
    EXPECT_TRUE(shown.ends_with(": Note: y: Note: y.wav：文件中没有音频采样")) << shown;
}

}  // namespace
}  // namespace tembrix::batch
