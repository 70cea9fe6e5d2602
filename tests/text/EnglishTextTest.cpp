/*
 * Checks the lookup of English texts by context and Chinese source: chosen pairs must give the
 * expected wording, and an unknown text or context must give null. The last test compares the
 * table with the translation file by number of entries alone, so it notices a missing message but
 * not a wrong wording.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "text/EnglishText.h"

namespace tembrix::text {
namespace {

struct TextCase {
    const char* context;
    const char* source;
    const char* english;
};

TEST(EnglishText, TheTableReadsAsTheTranslationFile) {
    const TextCase cases[] = {
        {"BatchRun", "%1：%2", "%1: %2"},
        {"ProgressWindow", "正在处理：%1\n剩余时间：%2", "Working on: %1\nTime left: %2"},
        {"app", "关于 Tembrix(&A)...", "&About Tembrix..."},
        {"BatchRun", "文件夹内所有xwm、lip文件打包", "Pack xwm and lip into fuz"},
    };
    for (const auto& c : cases) {
        const char* english = englishText(c.context, c.source);
        // Stops the test on null, which the string comparison below could not report as a missing
        // entry.
        ASSERT_NE(english, nullptr) << c.source;
        EXPECT_STREQ(english, c.english);
    }
}

TEST(EnglishText, AnUnknownTextOrContextHasNone) {
    EXPECT_EQ(englishText("BatchRun", "没有这句话"), nullptr);
    EXPECT_EQ(englishText("NoSuchContext", "%1：%2"), nullptr);
}

TEST(EnglishText, EveryMessageOfTheTranslationFileIsInTheTable) {
    std::ifstream file(TEMBRIX_TS_FILE, std::ios::binary);
    ASSERT_TRUE(file) << TEMBRIX_TS_FILE;
    const std::string ts{std::istreambuf_iterator<char>(file), {}};
    std::size_t messages = 0;
    for (auto at = ts.find("<message>"); at != std::string::npos; at = ts.find("<message>", at + 1))
        ++messages;
    EXPECT_EQ(englishTexts().size(), messages);
}

}  // namespace
}  // namespace tembrix::text
