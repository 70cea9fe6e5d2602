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

}  // namespace
}  // namespace tembrix::text
