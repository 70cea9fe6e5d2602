#include <gtest/gtest.h>

#include <string>

#include "batch/FolderBatchCommand.h"
#include "batch/PerFileAction.h"

namespace tembrix::batch {
namespace {

struct Row {
    int id;
    std::string symbol, handler;
    int payload;
    std::string prompt, suffix, completion;
};

TEST(FolderBatchCommand, TableHoldsTheEightCommandsInButtonOrder) {
    const Row expected[] = {
        {1000, "IDC_UNPACK_FUZ", "OnUnpackFuz", 133, "选择源文件目录", "\\*.fuz", "解包完成！"},
        {1001, "IDC_XWM_TO_WAV", "OnXwmToWav", 132, "选择源文件目录", "\\*.xwm",
         "目录下所有xwm已全部转换成wav格式！"},
        {1002, "IDC_PACK_FUZ", "OnPackFuz", 133, "选择源文件目录", "\\*.xwm", "压包完成！"},
        {1003, "IDC_WAV_TO_XWM", "OnWavToXwm", 132, "选择源文件目录", "\\*.wav",
         "目录下所有wav已全部转换成xwm格式！"},
        {1004, "IDC_DELETE_FUZ", "OnDeleteFuz", 0, "选择文件目录", "\\*.fuz", "删除完成！"},
        {1005, "IDC_DELETE_WAV", "OnDeleteWav", 0, "选择文件目录", "\\*.wav", "删除完成！"},
        {1006, "IDC_DELETE_XWM", "OnDeleteXwm", 0, "选择文件目录", "\\*.xwm", "删除完成！"},
        {1007, "IDC_DELETE_LIP", "OnDeleteLip", 0, "选择文件目录", "\\*.lip", "删除完成！"},
    };
    const auto& commands = folderBatchCommands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto& c = commands[i];
        SCOPED_TRACE(expected[i].symbol);
        EXPECT_EQ(c.buttonId, expected[i].id);
        EXPECT_EQ(c.symbol, expected[i].symbol);
        EXPECT_EQ(c.handler, expected[i].handler);
        EXPECT_EQ(c.payload ? c.payload->resourceId : 0, expected[i].payload);
        EXPECT_EQ(c.promptTitle, expected[i].prompt);
        EXPECT_EQ(c.searchSuffix, expected[i].suffix);
        EXPECT_EQ(c.completionText, expected[i].completion);
        EXPECT_EQ(&commandForButton(c.buttonId), &c);
    }
    EXPECT_STREQ(kCancelText, "操作取消！");
    EXPECT_STREQ(commandForButton(1000).payload->fileName, "\\fuztool.exe");
    EXPECT_STREQ(commandForButton(1001).payload->fileName, "\\xwmaconv.exe");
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

}  // namespace
}  // namespace tembrix::batch
