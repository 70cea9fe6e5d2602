#include <gtest/gtest.h>

#include <string>

#include "platform/CaseFolding.h"

namespace tembrix::platform {
namespace {

// Letters of every script fold to one case, as Unicode's simple case folding has them;
// anything else, and bytes that are no UTF-8, stay as they are.
TEST(CaseFolding, FoldsEveryScriptsLettersAndKeepsAllElse) {
    const struct {
        std::string text, folded;
    } cases[] = {
        {"Line.LIP", "line.lip"},
        {"Äpfel", "äpfel"},
        {"ÄRGER", "ärger"},
        {"Привет", "привет"},
        {"ΣΟΦΊΑ", "σοφία"},
        {"台词 01", "台词 01"},
        {"a\xff"
         "B",
         "a\xff"
         "b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(foldedCase(c.text), c.folded);
    }
}

}  // namespace
}  // namespace tembrix::platform
