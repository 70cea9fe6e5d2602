#include <gtest/gtest.h>

#include <string>

#include "app/CaptionBreak.h"

namespace tembrix::app {
namespace {

// A Chinese character is as wide as two Latin ones, as in the fonts the buttons use.
int widthIn(std::u16string_view text) {
    int width = 0;
    for (const char16_t c : text) width += c < 0x80 ? 1 : 2;
    return width;
}

std::u16string twoLines(std::u16string_view caption) {
    const auto at = evenCaptionBreak(caption, [&](std::size_t begin, std::size_t end) {
        return widthIn(caption.substr(begin, end - begin));
    });
    if (!at) return std::u16string(caption);
    return std::u16string(caption.substr(0, at->firstEnd)) + u"|" +
           std::u16string(caption.substr(at->secondBegin));
}

struct Case {
    const char* name;
    std::u16string_view caption;
    std::u16string_view lines;
};

class CaptionBreakTest : public ::testing::TestWithParam<Case> {};

// The lines come out about even: no word alone on the second, none split inside.
TEST_P(CaptionBreakTest, BreaksWhereTheLinesComeOutEven) {
    EXPECT_EQ(twoLines(GetParam().caption), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionBreakTest,
    ::testing::Values(
        // Filling the first line would leave 包 of 打包, the word that says it packs, alone.
        Case{"PackingWordStaysWhole", u"文件夹内所有xwm、lip文件打包",
             u"文件夹内所有|xwm、lip文件打包"},
        Case{"AtSpacesOnly", u"Convert all xwm files to wav", u"Convert all xwm|files to wav"},
        // Neither inside xwm nor before 、 though either would be more even.
        Case{"NotInsideALatinWordNorBeforeAClosingMark", u"删xwm、lip", u"删xwm、|lip"},
        Case{"NowhereToBreak", u"unbreakable", u"unbreakable"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace tembrix::app
