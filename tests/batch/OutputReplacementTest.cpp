#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "FolderTrash.h"
#include "ScriptedUserInterface.h"
#include "TestFiles.h"
#include "batch/RunFolderBatch.h"
#include "platform/MemorySettingsStore.h"

namespace tembrix::batch {
namespace {

using testing::FolderTrash;
using testing::fuzOf;
using testing::readFile;
using testing::ScriptedUserInterface;
using testing::TempFolder;
using testing::toneWav;
using testing::writeFile;

ino_t inodeOf(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Runs of the converting commands over folders that already hold what they write: masters
// beside outputs, and the outputs of earlier runs.
class OutputReplacementTest : public ::testing::Test {
  protected:
    // What a run asked and said.
    struct Seen {
        std::vector<std::string> questions;
        std::vector<std::string> messages;
        std::vector<std::string> details;
    };
    Seen run(std::uint16_t button, platform::FileTrash* trash, bool agree = true) {
        ScriptedUserInterface ui(folder.path());
        ui.confirmAnswer = agree;
        RunFolderBatch(commandForButton(button), ui,
                       {programDirectory.path(), 2, platform::findToolPayload, &settings, trash});
        return {ui.questions, ui.messages, ui.details};
    }
    // An xWMA line as the program itself writes it.
    std::string xwmaLine() {
        TempFolder scratch;
        writeFile(scratch / "tone.wav", toneWav(1, 22050, 8000));
        ScriptedUserInterface ui(scratch.path());
        RunFolderBatch(commandForButton(IDC_WAV_TO_XWM), ui,
                       {programDirectory.path(), 1, platform::findToolPayload, &settings});
        return readFile(scratch / "tone.xwm");
    }

    // Empties the folder and writes `files` (name and bytes) into it.
    void holdOnly(const std::vector<std::pair<std::string, std::string>>& files) {
        for (const auto& name : folder.entries()) std::filesystem::remove(folder / name);
        for (const auto& [name, bytes] : files) writeFile(folder / name, bytes);
    }

    TempFolder programDirectory;
    TempFolder folder;
    platform::MemorySettingsStore settings;
};

// Every converting command over a folder whose outputs are already there, holding other bytes:
// the earlier files go to the trash whole, the new ones take their names, and the summary
// counts and lists what went. Nothing of the run's own is left in the folder.
TEST_F(OutputReplacementTest, EarlierOutputsGoToTheTrashBeforeTheNewOnesTakeTheirNames) {
    const std::string xwma = xwmaLine();
    struct Case {
        std::uint16_t command;
        std::vector<std::pair<std::string, std::string>> files;  // what the folder holds
        std::vector<std::string> replaced;                       // what goes to the trash
        std::string countLine;
    };
    const std::string master = toneWav(2, 48000, 9000);
    const Case cases[] = {
        {IDC_XWM_TO_WAV,
         {{"line.xwm", xwma}, {"line.wav", master}},
         {"line.wav"},
         "1 个原有的 .wav 文件已被新文件替换，已移到回收站，可以从回收站还原。"},
        {IDC_UNPACK_FUZ,
         {{"line.fuz", fuzOf("new lip", xwma)}, {"line.lip", "old lip"}, {"line.xwm", "old"}},
         {"line.lip", "line.xwm"},
         "1 个原有的 .lip 文件已被新文件替换"},
        {IDC_PACK_FUZ,
         {{"line.xwm", xwma}, {"line.lip", "lip"}, {"line.fuz", "old container"}},
         {"line.fuz"},
         "1 个原有的 .fuz 文件已被新文件替换"},
        {IDC_WAV_TO_XWM,
         {{"line.wav", master}, {"line.xwm", "old xwm"}},
         {"line.xwm"},
         "1 个原有的 .xwm 文件已被新文件替换"},
        {IDC_AUDIO_TO_FUZ,
         {{"line.wav", master}, {"line.fuz", "old container"}},
         {"line.fuz"},
         "1 个原有的 .fuz 文件已被新文件替换"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(commandForButton(c.command).scriptName);
        holdOnly(c.files);
        FolderTrash trash(true);
        const auto ui = run(c.command, &trash);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find("失败 0 个"), std::string::npos) << ui.messages[0];
        EXPECT_NE(ui.messages[0].find(c.countLine), std::string::npos) << ui.messages[0];
        EXPECT_TRUE(ui.questions.empty());
        EXPECT_EQ(trash.bin.entries(), c.replaced);
        for (const auto& name : c.replaced) {
            for (const auto& [held, bytes] : c.files) {
                if (held == name) {
                    EXPECT_EQ(readFile(trash.bin / name), bytes) << name;
                }
            }
            EXPECT_NE(readFile(folder / name), readFile(trash.bin / name)) << name;
            EXPECT_NE(ui.details[0].find(name + "：原有的文件已移到回收站"), std::string::npos)
                << ui.details[0];
        }
        for (const auto& name : folder.entries()) {
            EXPECT_EQ(name.find(".tembrix-"), std::string::npos) << name;
        }
    }
}

// A second run over its own outputs writes the same bytes: they stay as they are, the very
// same files, and nothing goes to the trash or is counted as replaced.
TEST_F(OutputReplacementTest, OutputsThatHoldTheNewBytesStayAsTheyAre) {
    writeFile(folder / "line.fuz", fuzOf("lip", xwmaLine()));
    FolderTrash trash(true);
    run(IDC_UNPACK_FUZ, &trash);
    const ino_t lip = inodeOf(folder / "line.lip");
    const ino_t xwm = inodeOf(folder / "line.xwm");
    run(IDC_XWM_TO_WAV, &trash);
    const ino_t wav = inodeOf(folder / "line.wav");

    const auto unpackAgain = run(IDC_UNPACK_FUZ, &trash);
    const auto decodeAgain = run(IDC_XWM_TO_WAV, &trash);
    EXPECT_EQ(unpackAgain.messages[0].find("原有的"), std::string::npos) << unpackAgain.messages[0];
    EXPECT_EQ(decodeAgain.messages[0].find("原有的"), std::string::npos) << decodeAgain.messages[0];
    EXPECT_TRUE(trash.bin.entries().empty());
    EXPECT_EQ(inodeOf(folder / "line.lip"), lip);
    EXPECT_EQ(inodeOf(folder / "line.xwm"), xwm);
    EXPECT_EQ(inodeOf(folder / "line.wav"), wav);
    EXPECT_EQ(folder.entries(),
              (std::vector<std::string>{"line.fuz", "line.lip", "line.wav", "line.xwm"}));
}

// An output whose name is there in another letter case replaces that file under its own
// spelling instead of landing beside it, so that the folder never holds two names that are one
// on Windows (which every later command would take for a clash). Equal bytes stay as they are.
TEST_F(OutputReplacementTest, AnOutputTakesTheSpellingOfTheFileItReplaces) {
    const std::string xwma = xwmaLine();
    const std::string master = toneWav(2, 48000, 9000);
    struct Case {
        std::uint16_t command;
        std::vector<std::pair<std::string, std::string>> files;  // what the folder holds
        std::vector<std::string> entries;                        // what it holds after the run
        std::vector<std::string> replaced;                       // what goes to the trash
    };
    const Case cases[] = {
        {IDC_UNPACK_FUZ,
         {{"line.fuz", fuzOf("lip", xwma)}, {"LINE.LIP", "lip"}, {"Line.Xwm", "old"}},
         {"LINE.LIP", "Line.Xwm", "line.fuz"},
         {"Line.Xwm"}},
        {IDC_UNPACK_FUZ,
         {{"Äpfel.fuz", fuzOf("lip", xwma)}, {"äpfel.lip", "old lip"}},
         {"Äpfel.fuz", "Äpfel.xwm", "äpfel.lip"},
         {"äpfel.lip"}},
        {IDC_XWM_TO_WAV,
         {{"line.xwm", xwma}, {"LINE.WAV", master}},
         {"LINE.WAV", "line.xwm"},
         {"LINE.WAV"}},
        {IDC_PACK_FUZ,
         {{"line.xwm", xwma}, {"line.lip", "lip"}, {"line.FUZ", "old container"}},
         {"line.FUZ", "line.lip", "line.xwm"},
         {"line.FUZ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(commandForButton(c.command).scriptName) + " " + c.files[0].first);
        holdOnly(c.files);
        FolderTrash trash(true);
        const auto ui = run(c.command, &trash);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find("失败 0 个"), std::string::npos) << ui.messages[0];
        EXPECT_EQ(folder.entries(), c.entries);
        EXPECT_EQ(trash.bin.entries(), c.replaced);
    }
}

// A line that fails leaves its earlier output exactly as it was and sends nothing to the
// trash; a link among the outputs stays a link while its file is replaced, and the file's
// earlier bytes go to the trash.
TEST_F(OutputReplacementTest, AFailedLineKeepsItsEarlierFileAndALinkKeepsPointing) {
    const std::string master = toneWav(2, 48000, 9000);
    writeFile(folder / "broken.xwm", "RIFF....XWMA not really");
    writeFile(folder / "broken.wav", master);
    writeFile(folder / "linked.xwm", xwmaLine());
    std::filesystem::create_directories(folder / "masters");
    writeFile(folder / "masters" / "linked.wav", master);
    std::filesystem::create_symlink("masters/linked.wav", folder / "linked.wav");
    FolderTrash trash(true);
    const auto ui = run(IDC_XWM_TO_WAV, &trash);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("成功 1 个，失败 1 个"), std::string::npos) << ui.messages[0];
    EXPECT_EQ(readFile(folder / "broken.wav"), master);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "linked.wav"));
    EXPECT_EQ(readFile(folder / "masters" / "linked.wav").substr(8, 4), "WAVE");
    EXPECT_NE(readFile(folder / "masters" / "linked.wav"), master);
    EXPECT_EQ(trash.bin.entries(), std::vector<std::string>{"linked.wav"});
    EXPECT_EQ(readFile(trash.bin / "linked.wav"), master);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"broken.wav", "broken.xwm", "linked.wav",
                                                          "linked.xwm", "masters"}));
    EXPECT_EQ(std::filesystem::directory_iterator(folder / "masters")->path().filename(),
              "linked.wav");
}

// Where the folder has no trash, the run asks once before it writes anything, No being the
// default; no says nothing was done, yes replaces the files for good and says so.
TEST_F(OutputReplacementTest, WithoutATrashTheRunAsksOnceBeforeReplacingForGood) {
    const std::string master = toneWav(2, 48000, 9000);
    const std::string xwma = xwmaLine();
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "yes" : "no");
        for (const char* stem : {"a", "b"}) {
            writeFile(folder / (std::string(stem) + ".xwm"), xwma);
            writeFile(folder / (std::string(stem) + ".wav"), master);
        }
        writeFile(folder / "c.xwm", xwma);
        FolderTrash trash(false);
        const auto ui = run(IDC_XWM_TO_WAV, &trash, agree);
        ASSERT_EQ(ui.questions.size(), 1u);
        EXPECT_NE(ui.questions[0].find("中有 2 个文件的输出将替换已有的文件。\n这里没有回收站"),
                  std::string::npos)
            << ui.questions[0];
        EXPECT_TRUE(trash.bin.entries().empty());
        if (!agree) {
            EXPECT_EQ(ui.messages, std::vector<std::string>{"操作取消！"});
            EXPECT_EQ(readFile(folder / "a.wav"), master);
            EXPECT_FALSE(std::filesystem::exists(folder / "c.wav"));
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find("2 个原有的 .wav 文件已被新文件永久替换。"),
                  std::string::npos)
            << ui.messages[0];
        EXPECT_NE(readFile(folder / "a.wav"), master);
        EXPECT_EQ(readFile(folder / "c.wav").substr(8, 4), "WAVE");
    }
}

}  // namespace
}  // namespace tembrix::batch
