/*
 * Checks FreedesktopTrash on real file systems: the fixture mounts a tmpfs, points HOME at it and
 * keeps the files to delete in a folder there. The tests call moveToTrash, which returns an empty
 * string on success and an error text otherwise. They then look at the disk itself: what is left
 * in the folder, what lies in the trash's "files" and "info" folders, and which path an info file
 * would restore.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "TestFiles.h"
#include "TmpfsMount.h"
#include "platform/posix/FreedesktopTrash.h"

namespace tembrix::platform {
namespace {

using testing::readFile;
using testing::TmpfsMount;
using testing::writeFile;

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // A missing folder gives an empty list, because the error goes to `ignored` and is not thrown.
    // The iterator's order is unspecified, hence the sort.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        names.push_back(entry.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

// Every file below `folder`, relative to it: shows what a run left behind.
std::vector<std::string> filesBelow(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(folder));
    std::sort(names.begin(), names.end());
    return names;
}

// The "Path=" line of a restore information file, decoded back to bytes.
std::string restorePathIn(const std::filesystem::path& info) {
    const std::string text = readFile(info);
    // The leading newline ties the match to the start of a line, and 6 is the length of "\nPath=".
    const auto start = text.find("\nPath=") + 6;
    const std::string encoded = text.substr(start, text.find('\n', start) - start);
    std::string bytes;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            bytes += encoded[i];
            continue;
        }
        bytes += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
        // Moves to the second hex digit, and the loop's own step moves past it: "%E5" becomes the
        // one byte 0xE5.
        i += 2;
    }
    return bytes;
}

// A home of the test's own on a tmpfs; the files to delete lie on the same file system.
class FreedesktopTrashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip here keeps the test body from running, but TearDown still runs; savedHome is then
        // null, so HOME is left alone.
        if (!home.mounted()) GTEST_SKIP() << testing::kNeedsRootToMount;
        // XDG_DATA_HOME would take the place of ~/.local/share, where trash() looks, so it is
        // cleared as well.
        savedHome = ::getenv("HOME");
        ::setenv("HOME", home.path().c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        std::filesystem::create_directory(folder);
    }
    void TearDown() override {
        if (savedHome) ::setenv("HOME", savedHome, 1);
    }

    std::filesystem::path trash() const { return home / ".local/share/Trash"; }

    TmpfsMount home;
    // Built from `home`, which must therefore be declared before it.
    std::filesystem::path folder = home / "voices";
    const char* savedHome = nullptr;
    FreedesktopTrash bin;
};

TEST_F(FreedesktopTrashTest, AnyNameGoesWithItsWholeRestorePathUnderAUniqueInfoName) {
    struct Case {
        std::string name;
        // Counts the 10 bytes of ".trashinfo" and may not pass 255, the file system's limit for a
        // name. 241 + 4 + 10 makes exactly 255. The 82 characters make 246 + 4 + 10 = 260; taking
        // away just 5 bytes would split a character, so two characters go, 6 bytes, which leaves
        // 254.
        std::size_t infoNameLength;  // bytes of the info file's name
    };
    std::string chinese;
    for (int i = 0; i < 82; ++i) chinese += "\xE5\xA3\xB0";  // 82 three-byte characters
    const Case cases[] = {
        {std::string(241, 'a') + ".lip", 255},
        {std::string(242, 'b') + ".lip", 255},  // one byte too long for the info name
        {chinese + ".lip", 254},                // cut before the character it would split
        {"a\xFF.lip", 16},
        {"new\nline.lip", 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        const auto entry = folder / c.name;
        writeFile(entry, "x");
        EXPECT_EQ(bin.moveToTrash(entry), "");
        EXPECT_FALSE(std::filesystem::exists(entry));
        const auto infos = namesIn(trash() / "info");
        ASSERT_EQ(infos.size(), 1u);
        EXPECT_EQ(infos[0].size(), c.infoNameLength);
        const std::string trashName = infos[0].substr(0, infos[0].size() - 10);
        EXPECT_EQ(namesIn(trash() / "files"), std::vector<std::string>{trashName});
        EXPECT_EQ(restorePathIn(trash() / "info" / infos[0]), entry.native());
        // Each case needs an empty trash, since it expects exactly one info file.
        std::filesystem::remove_all(trash());
    }
}

TEST_F(FreedesktopTrashTest, ANameTakenInTheTrashGetsANumber) {
    for (int round = 0; round < 3; ++round) {
        writeFile(folder / "line.lip", std::to_string(round));
        EXPECT_EQ(bin.moveToTrash(folder / "line.lip"), "");
    }
    EXPECT_EQ(namesIn(trash() / "files"),
              (std::vector<std::string>{"line.2.lip", "line.3.lip", "line.lip"}));
    EXPECT_EQ(readFile(trash() / "files" / "line.3.lip"), "2");
    EXPECT_EQ(restorePathIn(trash() / "info" / "line.3.lip.trashinfo"), folder / "line.lip");
}

TEST_F(FreedesktopTrashTest, FoldersAndReadOnlyFilesStay) {
    std::filesystem::create_directory(folder / "old.lip");
    writeFile(folder / "old.lip" / "inside", "x");
    writeFile(folder / "kept.lip", "x");
    ::chmod((folder / "kept.lip").c_str(), 0444);
    EXPECT_EQ(bin.moveToTrash(folder / "old.lip"), "Is a directory");
    // Renaming needs write permission on the folder, not on the file, so the system alone would
    // let this file go; the refusal has to come from a look at the file's own mode.
    EXPECT_EQ(bin.moveToTrash(folder / "kept.lip"), "Permission denied");
    EXPECT_EQ(filesBelow(folder), (std::vector<std::string>{"kept.lip", "old.lip/inside"}));
    EXPECT_FALSE(std::filesystem::exists(trash() / "files" / "kept.lip"));
}

TEST_F(FreedesktopTrashTest, AnUnusableTrashIsNotOfferedAndLeavesEverythingInPlace) {
    // Each case puts a plain file where the trash needs a folder.
    for (const char* file : {".local/share/Trash/info", ".local/share/Trash", ".local/share"}) {
        SCOPED_TRACE(file);
        std::filesystem::remove_all(home / ".local");
        std::filesystem::create_directories((home / file).parent_path());
        writeFile(home / file, "");
        writeFile(folder / "a.lip", "x");
        const auto before = filesBelow(home.path());
        const auto workingDirectory = std::filesystem::current_path();
        // From inside `folder`, a file made by mistake under a relative path would show up in the
        // comparison below.
        std::filesystem::current_path(folder);
        EXPECT_FALSE(bin.available(folder));
        EXPECT_NE(bin.moveToTrash(folder / "a.lip"), "");
        std::filesystem::current_path(workingDirectory);
        EXPECT_EQ(filesBelow(home.path()), before);
    }
}

TEST_F(FreedesktopTrashTest, AReadOnlyHomeOffersNoTrash) {
    writeFile(folder / "a.lip", "x");
    home.setReadOnly(true);
    EXPECT_FALSE(bin.available(folder));
    EXPECT_NE(bin.moveToTrash(folder / "a.lip"), "");
    home.setReadOnly(false);
    EXPECT_TRUE(bin.available(folder));
    EXPECT_FALSE(std::filesystem::exists(home / ".local"));
    EXPECT_TRUE(std::filesystem::exists(folder / "a.lip"));
}

TEST_F(FreedesktopTrashTest, OnAFullDiskTheFileStaysAndNoRestoreFileIsLeft) {
    writeFile(folder / "a.lip", "x");
    EXPECT_EQ(bin.moveToTrash(folder / "a.lip"), "");  // makes the trash folders
    writeFile(folder / "b.lip", "x");
    {
        // Blocks are written until the disk has no room left; the scope closes the file, which
        // stays and keeps the space taken.
        std::ofstream filler(home / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) {
        }
    }
    const std::string failure = bin.moveToTrash(folder / "b.lip");
    EXPECT_NE(failure.find("No space left on device"), std::string::npos) << failure;
    EXPECT_TRUE(std::filesystem::exists(folder / "b.lip"));
    EXPECT_EQ(namesIn(trash() / "info"), std::vector<std::string>{"a.lip.trashinfo"});
    EXPECT_EQ(namesIn(trash() / "files"), std::vector<std::string>{"a.lip"});
}

TEST_F(FreedesktopTrashTest, AnotherFileSystemUsesATrashAtItsTopWithARelativePath) {
    // A second tmpfs is a file system of its own, and a rename cannot cross from one to another.
    TmpfsMount stick;
    ASSERT_TRUE(stick.mounted());
    std::filesystem::create_directories(stick / "sub");
    writeFile(stick / "sub" / "a.lip", "x");
    EXPECT_TRUE(bin.available(stick / "sub"));
    EXPECT_EQ(namesIn(stick.path()), std::vector<std::string>{"sub"});  // asking made nothing
    EXPECT_EQ(bin.moveToTrash(stick / "sub" / "a.lip"), "");
    // For user 0 this is .Trash-0. The path inside is relative to the top of the mount, so it
    // still holds when the stick is mounted elsewhere.
    const auto own = stick / (".Trash-" + std::to_string(::getuid()));
    EXPECT_EQ(namesIn(own / "files"), std::vector<std::string>{"a.lip"});
    EXPECT_EQ(restorePathIn(own / "info" / "a.lip.trashinfo"), "sub/a.lip");
}

}  // namespace
}  // namespace tembrix::platform
