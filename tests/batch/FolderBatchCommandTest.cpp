/*
 * Pins the table of folder commands and the command lines built for single files. The first test
 * compares each table row with the expected button, tool, prompt, search pattern and completion
 * text, then looks the row up by its button. The second passes entry paths to toolArgumentsFor and
 * compares both the argument list and the quoted Windows line.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "batch/FolderBatchCommand.h"
#include "batch/PerFileAction.h"

namespace tembrix::batch {
namespace {

struct Row {
    int id;
    int payload;
    std::string prompt, suffix, completion;
};

TEST(FolderBatchCommand, TableHoldsTheEightCommandsInButtonOrder) {
    const Row expected[] = {
        {1000, 133, "选择源文件目录", "\\*.fuz", "解包完成！"},
        {1001, 132, "选择源文件目录", "\\*.xwm", "目录下所有xwm已全部转换成wav格式！"},
        {1002, 133, "选择源文件目录", "\\*.xwm", "压包完成！"},
        {1003, 132, "选择源文件目录", "\\*.wav", "目录下所有wav已全部转换成xwm格式！"},
        {1004, 0, "选择文件目录", "\\*.fuz", "删除完成！"},
        {1005, 0, "选择文件目录", "\\*.wav", "删除完成！"},
        {1006, 0, "选择文件目录", "\\*.xwm", "删除完成！"},
        {1007, 0, "选择文件目录", "\\*.lip", "删除完成！"},
    };
    const auto commands = folderBatchCommands();
    ASSERT_EQ(commands.size(), std::size(expected));
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto& c = commands[i];
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(c.buttonId, expected[i].id);
        // The delete commands carry no payload because they start no tool; 0 stands for that here.
        EXPECT_EQ(c.payload ? c.payload->resourceId : 0, expected[i].payload);
        EXPECT_EQ(c.promptTitle, expected[i].prompt);
        EXPECT_EQ(c.searchSuffix, expected[i].suffix);
        EXPECT_EQ(c.completionText, expected[i].completion);
        // Comparing addresses shows that the lookup returns the table's own element and not a
        // copy.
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
    // The entry keeps its spelling while derived names get a lower-case extension: /v/X.XWM is
    // packed into /v/X.fuz together with /v/X.lip. The last case holds shell syntax, which must
    // come through unchanged.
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
