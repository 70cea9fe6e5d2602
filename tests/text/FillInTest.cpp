#include <gtest/gtest.h>

#include "text/FillIn.h"

namespace tembrix::text {
namespace {

struct FillCase {
    const char* text;
    std::initializer_list<std::string> arguments;
    const char* expected;
};

TEST(FillIn, ReplacesEachPlaceholderOnceInOnePass) {
    const FillCase cases[] = {
        {"无法读取文件夹 %1：%2", {"/a", "denied"}, "无法读取文件夹 /a：denied"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1：%2", {"name %2.fuz", "Error"}, "name %2.fuz：Error"},
        {"%1 and %1", {"x"}, "x and x"},
        {"no argument for %2", {"x"}, "no argument for %2"},
        {"100% done, 50%", {"x"}, "100% done, 50%"},
        {"ends in %", {}, "ends in %"},
    };
    for (const auto& c : cases) EXPECT_EQ(fillIn(c.text, c.arguments), c.expected) << c.text;
}

// A Chinese word filled in between Chinese words stands without spaces; numbers, extensions,
// names and English words keep theirs, and so does a name with a space in it.
TEST(FillIn, AChineseWordStandsWithoutSpacesBesideChinese) {
    const FillCase cases[] = {
        {"找到 %1 个 %2 文件", {"41", "音频"}, "找到 41 个音频文件"},
        {"找到 %1 个 %2 文件", {"41", ".wav"}, "找到 41 个 .wav 文件"},
        {"找到 %1 个 %2 文件",
         {"41", "fuz、xwm、wav 或 lip"},
         "找到 41 个 fuz、xwm、wav 或 lip 文件"},
        {"与 %1 同名", {"台词 一.wav"}, "与 台词 一.wav 同名"},
        {"与 %1 同名", {"台词"}, "与台词同名"},
        {"Found %1 %2 file(s)", {"3", "audio"}, "Found 3 audio file(s)"},
        {"%1 个 %2", {"3", "音频"}, "3 个音频"},
        {"%1 文件", {"音频"}, "音频文件"},
        {"没有 %1 文件", {"fuz、lip 或音频"}, "没有 fuz、lip 或音频文件"},
    };
    for (const auto& c : cases) EXPECT_EQ(fillIn(c.text, c.arguments), c.expected) << c.text;
}

}  // namespace
}  // namespace tembrix::text
