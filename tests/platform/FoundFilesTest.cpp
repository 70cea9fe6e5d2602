#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FoundPaths.h"
#include "platform/FoundFiles.h"

namespace tembrix::platform {
namespace {

using testing::foundIn;
using testing::pathsOf;

// Names are bytes: what goes in comes back as it was, valid UTF-8 or not, and the separator
// between a folder and its entries is added only where the folder does not end in one.
TEST(FoundFiles, GivesBackEveryPathByteForByte) {
    const std::vector<std::string> relative{"a.fuz",           "\xFF\xFE.fuz", "s\x80/b.fuz",
                                            "s\x80/t/c d.fuz", "u/c.fuz",      "s\x80/e.fuz"};
    for (const std::string top : {"/voice", "/voice/", "/"}) {
        SCOPED_TRACE(top);
        const auto found = foundIn(top, {relative.begin(), relative.end()});
        std::vector<std::string> paths;
        for (const auto& path : pathsOf(found)) paths.push_back(path.native());
        std::vector<std::string> expected;
        const std::string prefix = top.back() == '/' ? top : top + "/";
        for (const auto& entry : relative) expected.push_back(prefix + entry);
        EXPECT_EQ(paths, expected);
        EXPECT_EQ(found.folderPath(found.folderOf(3)).native(), prefix + "s\x80/t");
        EXPECT_EQ(found.folderPath(FoundFiles::kTop).native(), top);
        EXPECT_EQ(found.name(1), "\xFF\xFE.fuz");
    }
}

// The order of the whole paths as strings, bytes above 0x7F last and a folder's entries
// between other names that begin alike ("a-b" < "a/" < "a0").
TEST(FoundFiles, SortsByTheWholePathsAsStrings) {
    auto found = foundIn("/v", {"a0", "\xE5/x", "a/z", "a-b", "a/b/c", "a/b-", "A", "a/b0"});
    found.sortByPath();
    std::vector<std::string> paths;
    for (const auto& path : pathsOf(found)) paths.push_back(path.native());
    std::vector<std::string> expected = paths;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(paths, expected);
    EXPECT_EQ(paths, (std::vector<std::string>{"/v/A", "/v/a-b", "/v/a/b-", "/v/a/b/c", "/v/a/b0",
                                               "/v/a/z", "/v/a0", "/v/\xE5/x"}));
}

}  // namespace
}  // namespace tembrix::platform
