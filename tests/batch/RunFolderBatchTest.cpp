/*
 * Runs whole folder commands inside the test process, over temporary folders, and compares what
 * the scripted interface was asked and told with what is on disk afterwards. Most tests go through
 * the fixture's run(), which uses the real tool payloads; tests about hanging, crashing or
 * counting swap in a shell script or a counting payload source. The interface's callbacks act in
 * the middle of a run: they look for the tool file, cancel, start a second run or end the program.
 * After many runs the program directory must be empty, which shows that the tool was removed
 * again.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "DeepTree.h"
#include "FolderTrash.h"
#include "ScriptedUserInterface.h"
#include "TestFiles.h"
#include "TmpfsMount.h"
#include "batch/BatchPool.h"
#include "batch/RunFolderBatch.h"
#include "batch/ToolPayload.h"
#include "batch/UserChoices.h"
#include "platform/FileTrash.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ProcessIdentity.h"
#include "platform/posix/FreedesktopTrash.h"

namespace tembrix::batch {
namespace {

using testing::endedProcessId;
using testing::FolderTrash;
using testing::fuzOf;
using testing::readFile;
using testing::ScriptedUserInterface;
using testing::TempFolder;
using testing::toneWav;
using testing::writeFile;

// The closing message of a run in which every one of `count` files succeeded.
std::string allDone(const char* completionText, int count, const char* extension) {
    const std::string n = std::to_string(count);
    // Found and succeeded share one number: allDone("解包完成！", 7, ".fuz") gives "解包完成！", a line
    // break, then "找到 7 个 .fuz 文件：成功 7 个，失败 0 个。". A run with a failure or a kept file has another
    // text and can't use this helper.
    return std::string(completionText) + "\n找到 " + n + " 个 " + extension + " 文件：成功 " + n +
           " 个，失败 0 个。";
}

// A run whose program directory is a folder of the test's own, so runs never share a tool.
class RunFolderBatchTest : public ::testing::Test {
  protected:
    // Two workers, the real payloads and the test's settings, but no trash. That is why deletes
    // started through here ask about deleting for good, and why tests of the trash call
    // RunFolderBatch themselves.
    void run(std::uint16_t button, ScriptedUserInterface& ui) {
        RunFolderBatch(commandForButton(button), ui,
                       {programDirectory.path(), 2, platform::findToolPayload, &settings});
    }
    // is_empty counts hidden entries as well, which matters because the tool files have names that
    // start with a dot.
    bool programDirectoryIsEmpty() const {
        return std::filesystem::is_empty(programDirectory.path());
    }

    // Kept apart from the folder being searched, so that a tool file left behind shows up here by
    // itself and can't be mistaken for one of the test's entries.
    TempFolder programDirectory;
    TempFolder folder;
    // Lives as long as the test, so what one run stores, such as the last folder, is there for the
    // next run of the same test.
    platform::MemorySettingsStore settings;
};

TEST_F(RunFolderBatchTest, UnpackThenPackRebuildsEveryContainerByteForByte) {
    // Mixed letter case, blanks, quotes, a line break and text that a shell would expand. Each
    // name has to reach the tool as one unchanged argument; if a shell ever read it, "$(touch
    // x).fuz" would run a command.
    const std::vector<std::string> names = {"plain.fuz",    "UPPER.FUZ",      "with blank.Fuz",
                                            "quote\"s.fuz", "$(touch x).fuz", "`id`;rm.fuz",
                                            "new\nline.fuz"};
    // Every file gets its own LIP text and its own length, 300 to 306 bytes of audio, so that
    // contents swapped between two files would be noticed.
    for (std::size_t i = 0; i < names.size(); ++i)
        writeFile(folder / names[i], fuzOf("lip" + std::to_string(i), std::string(300 + i, 'w')));

    ScriptedUserInterface ui(folder.path());
    run(IDC_UNPACK_FUZ, ui);
    EXPECT_EQ(ui.titles, std::vector<std::string>{"选择源文件目录"});
    EXPECT_EQ(ui.messages, std::vector<std::string>{allDone("解包完成！", 7, ".fuz")});
    // The search and the files share one window.
    EXPECT_EQ(ui.progressTitles, std::vector<std::string>{"文件夹内所有fuz文件解压"});
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Cuts the three letters of the extension and keeps the dot: "UPPER.FUZ" leaves "UPPER.",
        // and the output looked for is "UPPER.lip".
        const std::string stem = names[i].substr(0, names[i].size() - 3);
        EXPECT_EQ(readFile(folder / (stem + "lip")), "lip" + std::to_string(i)) << names[i];
        // The containers go away before the pack run. Otherwise the comparison further down could
        // read the files written at the start instead of newly packed ones.
        std::filesystem::remove(folder / names[i]);
    }

    ScriptedUserInterface packUi(folder.path());
    run(IDC_PACK_FUZ, packUi);
    EXPECT_EQ(packUi.messages, std::vector<std::string>{allDone("压包完成！", 7, ".xwm")});
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string stem = names[i].substr(0, names[i].size() - 3);
        // Packing writes a lower-case extension, so "UPPER.FUZ" comes back as "UPPER.fuz". The
        // bytes must be those of the first container, which also proves that the .lip and .xwm
        // between them lost nothing.
        EXPECT_EQ(readFile(folder / (stem + "fuz")),
                  fuzOf("lip" + std::to_string(i), std::string(300 + i, 'w')))
            << names[i];
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
    EXPECT_TRUE(programDirectoryIsEmpty());
}

// The check's button offers its report as CSV: a row per file, names quoted where they hold
// a comma or a quote, facts left empty where they do not apply.
TEST_F(RunFolderBatchTest, TheCheckOffersItsReportAsCsv) {
    writeFile(folder / "a,b \"q\".lip", "");
    writeFile(folder / "line.wav", "not audio");
    ScriptedUserInterface ui(folder.path());
    run(IDC_CHECK, ui);
    ASSERT_EQ(ui.csvReports.size(), 1u);
    const std::string& csv = ui.csvReports[0];
    // rfind with position 0 is a test for a prefix: the byte order mark and the header row must
    // open the report, with nothing before them.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF"
                        "file,kind,codec,sample_rate,channels,bits,seconds,bit_rate,lip_bytes,"
                        "problems,notes,error\n",
                        0),
              0u)
        << csv;
    // The quotes in the name are doubled inside a quoted field. After the kind "lip" come six
    // empty fields, codec to bit_rate, then 0 for lip_bytes, one problem, one note and an empty
    // error.
    EXPECT_NE(csv.find("\n\"a,b \"\"q\"\".lip\",lip,,,,,,,0,lip-without-audio,lip-empty,\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\nline.wav,"), std::string::npos) << csv;
    // The header and two rows, each ended by one line break. Neither name holds a break, so the
    // count equals the number of rows.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3) << csv;
}

// A file named with a line break keeps its one line of the details: its name is quoted, and the
// tool's line naming it has the break written out too.
TEST_F(RunFolderBatchTest, AFailedFileNamedWithALineBreakKeepsItsOneLine) {
    // These four bytes alone make no whole container, so the tool refuses the file and its error
    // line has to name it.
    writeFile(folder / "bad\nname.fuz", "FUZE");
    writeFile(folder / "good.fuz", fuzOf("lip", "xwm"));
    ScriptedUserInterface ui(folder.path());
    run(IDC_UNPACK_FUZ, ui);
    ASSERT_EQ(ui.details.size(), 1u);
    // The expected text holds a backslash and the letter n, not a real break. The name appears
    // twice, once quoted by the summary and once inside the tool's own line, and both must be
    // escaped.
    EXPECT_EQ(ui.details[0].rfind("\"bad\\nname.fuz\"：错误：FUZ 文件“bad\\nname.fuz”", 0), 0u)
        << ui.details[0];
    EXPECT_EQ(ui.details[0].find('\n'), std::string::npos) << ui.details[0];
    EXPECT_EQ(readFile(folder / "good.xwm"), "xwm");
}

TEST_F(RunFolderBatchTest, PathsLongerThanTheOldWindowsLimitsWork) {
    // Each part of the path stays below the usual limit of 255 bytes for one name: 120, 120 and
    // 240 + 4 = 244. Only their sum is long: 487 with the separators, so the assertion below needs
    // a temporary folder path of at least 14 characters.
    const auto deep = folder.path() / std::string(120, 'a') / std::string(120, 'b');
    std::filesystem::create_directories(deep);
    const std::string stem(240, 'n');
    writeFile(deep / (stem + ".fuz"), fuzOf("lip", "xwm"));
    ASSERT_GT((deep / (stem + ".fuz")).string().size(), 500u);

    ScriptedUserInterface ui(deep);
    run(IDC_UNPACK_FUZ, ui);
    EXPECT_EQ(ui.messages, std::vector<std::string>{allDone("解包完成！", 1, ".fuz")});
    EXPECT_EQ(readFile(deep / (stem + ".xwm")), "xwm");
}

TEST_F(RunFolderBatchTest, PackReportsAnXwmWithoutItsLipAndPacksTheRest) {
    writeFile(folder / "good.xwm", "audio");
    writeFile(folder / "good.lip", "lips");
    writeFile(folder / "lonely.xwm", "audio");

    ScriptedUserInterface ui(folder.path());
    run(IDC_PACK_FUZ, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    // With a failure in the run the completion text is missing from the start, and the message
    // sends the reader to the details. The two counts add up to the two .xwm files found.
    EXPECT_EQ(ui.messages[0],
              "找到 2 个 .xwm 文件：成功 1 个，失败 1 "
              "个。\n运行已结束，但有文件失败。\n每个失败的文件及其原因都列在详情中。");
    EXPECT_EQ(ui.details[0].rfind("lonely.xwm：错误：指定的 LIP 文件", 0), 0u) << ui.details[0];
    // One failed line is enough for the summary to be shown as a warning, though the other line
    // succeeded.
    EXPECT_TRUE(ui.warnings[0]);
    EXPECT_EQ(readFile(folder / "good.fuz"), fuzOf("lips", "audio"));
    EXPECT_FALSE(std::filesystem::exists(folder / "lonely.fuz"));
}

TEST_F(RunFolderBatchTest, CancelledPromptOrEmptyFolderLeavesNoToolBehind) {
    // An interface built without a folder answers the prompt by cancelling. The run then has
    // neither a folder nor entries, and says nothing but that it was cancelled.
    ScriptedUserInterface cancelling;
    run(IDC_UNPACK_FUZ, cancelling);
    EXPECT_EQ(cancelling.messages, std::vector<std::string>{"操作取消！"});
    EXPECT_TRUE(programDirectoryIsEmpty());

    ScriptedUserInterface nothingThere(folder.path());
    run(IDC_PACK_FUZ, nothingThere);
    EXPECT_EQ(nothingThere.messages,
              std::vector<std::string>{
                  "文件夹“" + folder.path().string() +
                  "”中没有 .xwm 文件。\n找到 0 个 .xwm 文件：成功 0 个，失败 0 个。"});
    EXPECT_EQ(nothingThere.progressTitles.size(), 1u);  // the search alone
    EXPECT_TRUE(programDirectoryIsEmpty());

    ScriptedUserInterface cancellingDelete;
    run(IDC_DELETE_FUZ, cancellingDelete);
    EXPECT_EQ(cancellingDelete.titles, std::vector<std::string>{"选择文件目录"});
    EXPECT_EQ(cancellingDelete.messages, std::vector<std::string>{"操作取消！"});
}

// The tool is written once there are entries to work on: not at the prompt, not for an
// empty folder, not before a question that is then declined, and once for a whole run.
TEST_F(RunFolderBatchTest, TheToolIsWrittenOnlyOnceAFileNeedsIt) {
    // Atomic, so that the count holds whichever thread of the run asks for the payload.
    std::atomic<int> toolsWritten{0};
    const PayloadSource counting = [&](int resourceId) {
        ++toolsWritten;
        return platform::findToolPayload(resourceId);
    };
    // Starts from zero for each run, so the value returned belongs to that run alone. The payloads
    // handed out are the real ones, and the unpacking itself works as usual.
    const auto runCounting = [&](std::uint16_t button, ScriptedUserInterface& ui) {
        toolsWritten = 0;
        RunFolderBatch(commandForButton(button), ui,
                       {programDirectory.path(), 2, counting, &settings});
        return toolsWritten.load();
    };
    struct Case {
        const char* what;
        std::vector<std::string> files;
        bool confirm;
        int written;
    };
    // Declining the question ends the run before the payload is asked for, hence 0. Three
    // containers share one written tool, hence 1 and not 3, although two workers use it.
    const Case cases[] = {
        {"empty folder", {}, true, 0},
        {"outputs to replace, declined", {"a.fuz", "a.lip", "a.xwm"}, false, 0},
        {"outputs to replace, confirmed", {"a.fuz", "a.lip", "a.xwm"}, true, 1},
        {"three containers", {"a.fuz", "b.fuz", "c.fuz"}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder voice;
        // The outputs hold "old" while the containers hold "l" and "x", so unpacking would really
        // change them. As no trash is passed, the run has to ask before it replaces them.
        for (const auto& name : c.files)
            writeFile(voice / name, name.ends_with(".fuz") ? fuzOf("l", "x") : "old");
        ScriptedUserInterface ui(voice.path());
        ui.confirmAnswer = c.confirm;
        // Starts as true, so that the test also fails if the prompt never came up and the callback
        // never ran.
        bool writtenAtPrompt = true;
        ui.onPrompt = [&] { writtenAtPrompt = toolsWritten != 0 || !programDirectoryIsEmpty(); };
        EXPECT_EQ(runCounting(IDC_UNPACK_FUZ, ui), c.written);
        EXPECT_FALSE(writtenAtPrompt);
        // Two kinds of row have three files, so the second name decides: "a.lip" means outputs
        // that would be replaced and one question, while "b.fuz" means three containers and none.
        EXPECT_EQ(ui.questions.size(), c.files.size() == 3 && c.files[1] == "a.lip" ? 1u : 0u);
        EXPECT_TRUE(programDirectoryIsEmpty());
    }
}

// A tool that cannot be written, now only once the search has found entries: the run says
// why and ends there, before or after the question, with every entry as it was.
TEST_F(RunFolderBatchTest, AToolThatCannotBeWrittenEndsTheRunWithItsReason) {
    // An empty optional is how a payload source says that it has no such tool. It is not an
    // exception, so the run has to turn it into a message itself.
    const PayloadSource missing = [](int) { return std::optional<std::vector<unsigned char>>{}; };
    for (const bool withQuestion : {false, true}) {
        SCOPED_TRACE(withQuestion);
        TempFolder voice;
        writeFile(voice / "a.fuz", fuzOf("l", "x"));
        // The older output makes the run ask first. The tool is written after the answer, so in
        // this round the missing tool is noticed only once the user has agreed to the replacement.
        if (withQuestion) writeFile(voice / "a.lip", "old");
        ScriptedUserInterface ui(voice.path());
        const RunFacts facts = RunFolderBatch(commandForButton(IDC_UNPACK_FUZ), ui,
                                              {programDirectory.path(), 2, missing, &settings});
        EXPECT_EQ(ui.messages, std::vector<std::string>{"程序中缺少工具 fuztool。"});
        EXPECT_EQ(ui.questions.size(), withQuestion ? 1u : 0u);
        // ended together with a total of 0 shows that the run stopped before any file was handed
        // to the workers, which is unlike a run whose files all failed.
        EXPECT_TRUE(facts.ended);
        EXPECT_EQ(facts.result.total, 0u);
        EXPECT_EQ(readFile(voice / "a.fuz"), fuzOf("l", "x"));
        EXPECT_FALSE(std::filesystem::exists(voice / "a.xwm"));
        if (withQuestion) {
            EXPECT_EQ(readFile(voice / "a.lip"), "old");
        }
        EXPECT_TRUE(programDirectoryIsEmpty());
    }
}

TEST_F(RunFolderBatchTest, DeleteRemovesOnlyMatchingFilesOfTheFolderItself) {
    // Matching ignores letter case and takes hidden names too: B.WAV and .hidden.wav go with
    // a.wav. a.xwm and keep.lip stay because their extensions differ.
    for (const char* name : {"a.wav", "B.WAV", ".hidden.wav", "a.xwm", "keep.lip"})
        writeFile(folder / name, "x");
    // On POSIX the right to delete a name comes from its folder, not from the file's own mode, so
    // the system would let this file go. Keeping it is the command's own rule.
    writeFile(folder / "locked.wav", "x");
    ::chmod((folder / "locked.wav").c_str(), 0444);
    // A folder whose name matches is found like a file and then kept. sub/deep.wav isn't found,
    // since subfolders are not searched in this run.
    std::filesystem::create_directories(folder / "old.wav");
    std::filesystem::create_directories(folder / "sub");
    writeFile(folder / "sub" / "deep.wav", "x");

    ScriptedUserInterface ui(folder.path());
    run(IDC_DELETE_WAV, ui);
    for (const char* gone : {"a.wav", "B.WAV", ".hidden.wav"})
        EXPECT_FALSE(std::filesystem::exists(folder / gone)) << gone;
    for (const char* kept : {"a.xwm", "keep.lip", "locked.wav", "old.wav", "sub/deep.wav"})
        EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
    // Five names match: a.wav, B.WAV, .hidden.wav, locked.wav and old.wav. Three are deleted and
    // two kept, and the kept ones appear neither as succeeded nor as failed.
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"删除完成！\n找到 5 个 .wav 文件：成功 3 个，失败 0 个。\n"
                                       "3 个文件已永久删除。\n"
                                       "2 个保留（只读文件或文件夹），每个及其原因都列在详情中。"});
    // The question counts only what will go, and names the read-only file and folder that stay.
    EXPECT_EQ(ui.questions, std::vector<std::string>{"要永久删除文件夹“" + folder.path().string() +
                                                     "”中的 3 个 .wav 文件吗？\n"
                                                     "这里没有回收站，删除后无法恢复。\n"
                                                     "2 个只读文件或文件夹将保留。"});
    EXPECT_EQ(ui.details[0], "locked.wav：只读文件，已保留\nold.wav：是文件夹，已保留");
    EXPECT_EQ(ui.progressTitles.size(), 2u);  // the search, then after the question the deleting
}

// What a delete keeps (a read-only file, a folder of a matching name) is counted as left, not
// as failed: the question counts only what goes, and where nothing would go it asks nothing.
TEST_F(RunFolderBatchTest, ADeleteCountsWhatStaysAsLeftNotAsFailed) {
    struct Case {
        const char* name;
        std::vector<std::string> writable, readOnly, folders;
        const char* questionEnd;  // after the folder; none: no question
        std::string message;
        std::string details;
    };
    // No row passes a trash, so wherever there is a question it ends with this warning.
    const std::string forGood = "这里没有回收站，删除后无法恢复。";
    const Case cases[] = {
        {"all deletable",
         {"a.lip", "b.lip"},
         {},
         {},
         "”中的 2 个 .lip 文件吗？\n",
         allDone("删除完成！", 2, ".lip") + "\n2 个文件已永久删除。",
         ""},
        {"some read-only",
         {"a.lip"},
         {"locked.lip"},
         {},
         "”中的 1 个 .lip 文件吗？\n",
         "删除完成！\n找到 2 个 .lip 文件：成功 1 个，失败 0 个。\n1 个文件已永久删除。\n"
         "1 个保留（只读文件或文件夹），每个及其原因都列在详情中。",
         "locked.lip：只读文件，已保留"},
        {"a matching folder",
         {"a.lip", "b.lip"},
         {},
         {"x.lip"},
         "”中的 2 个 .lip 文件吗？\n",
         "删除完成！\n找到 3 个 .lip 文件：成功 2 个，失败 0 个。\n2 个文件已永久删除。\n"
         "1 个保留（只读文件或文件夹），每个及其原因都列在详情中。",
         "x.lip：是文件夹，已保留"},
        {"all read-only or folders",
         {},
         {"locked.lip", "old.lip"},
         {"x.lip"},
         nullptr,
         "没有可以删除的文件：找到的 3 个 .lip 文件都是只读文件或文件夹，都已保留，"
         "每个及其原因都列在详情中。",
         "locked.lip：只读文件，已保留\nold.lip：只读文件，已保留\nx.lip：是文件夹，已保留"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder voices;
        for (const auto& name : c.writable) writeFile(voices / name, "x");
        for (const auto& name : c.readOnly) {
            writeFile(voices / name, "x");
            ::chmod((voices / name).c_str(), 0444);
        }
        for (const auto& name : c.folders) std::filesystem::create_directory(voices / name);
        ScriptedUserInterface ui(voices.path());
        run(IDC_DELETE_LIP, ui);

        std::vector<std::string> questions;
        // A null questionEnd marks the row in which all entries stay. The expected list is then
        // empty, and the comparison below proves that the run asked nothing.
        if (c.questionEnd) {
            std::string question = "要永久删除文件夹“" + voices.path().string() + c.questionEnd;
            question += forGood;
            // Read-only files and folders are counted together in the question. With one locked
            // file the extra line says 1; with nothing kept the line is left out altogether.
            const std::size_t kept = c.readOnly.size() + c.folders.size();
            if (kept > 0) question += "\n" + std::to_string(kept) + " 个只读文件或文件夹将保留。";
            questions.push_back(question);
        }
        EXPECT_EQ(ui.questions, questions);
        EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(ui.details, std::vector<std::string>{c.details});
        // Keeping a file is an ordinary result and not a warning, even where nothing at all could
        // be deleted.
        EXPECT_EQ(ui.warnings, std::vector<bool>{false});
        EXPECT_EQ(ui.progressTitles.size(), c.questionEnd ? 2u : 1u);  // no deleting after none
        // What should still be there is the read-only files and the folders. They are merged and
        // sorted because entries() is compared as one ordered list.
        auto stayed = c.readOnly;
        stayed.insert(stayed.end(), c.folders.begin(), c.folders.end());
        std::sort(stayed.begin(), stayed.end());
        EXPECT_EQ(voices.entries(), stayed);
    }
}

TEST_F(RunFolderBatchTest, AnUnwritableProgramDirectoryFallsBackToAPrivateFolder) {
    writeFile(folder / "a.fuz", fuzOf("l", "x"));
    // A program directory below a plain file can never be written to, not even by root.
    writeFile(programDirectory / "file", "");
    // A runtime folder of the test's own, named by XDG_RUNTIME_DIR, so that the place the run
    // falls back to is known and can be inspected afterwards.
    TempFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    ScriptedUserInterface ui(folder.path());
    // Creating "bin" below a plain file fails, yet the run still has to succeed with the tool in
    // the other folder. Only the directory and the number of workers are given; the remaining
    // options keep their defaults.
    RunFolderBatch(commandForButton(IDC_UNPACK_FUZ), ui, {programDirectory / "file" / "bin", 2});
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(ui.messages, std::vector<std::string>{allDone("解包完成！", 1, ".fuz")});
    EXPECT_EQ(readFile(folder / "a.xwm"), "x");
    EXPECT_TRUE(std::filesystem::is_empty(runtime.path()));
}

TEST_F(RunFolderBatchTest, WavToXwmThenPackGivesAContainerPerVoiceLine) {
    const std::vector<std::string> stems = {"line one", "LINE$(2)", "line`3`"};
    // One or two channels, three sample rates and three spellings of the extension, so that the
    // output name and the format both have to be worked out for each file.
    writeFile(folder / (stems[0] + ".wav"), toneWav(1, 44100, 8000));
    writeFile(folder / (stems[1] + ".WAV"), toneWav(2, 22050, 6000));
    writeFile(folder / (stems[2] + ".Wav"), toneWav(1, 32000, 7000));
    // The LIP files are there from the start, though converting does not need them. The pack run
    // that follows looks for one beside each new .xwm.
    for (const auto& stem : stems) writeFile(folder / (stem + ".lip"), "lip of " + stem);

    ScriptedUserInterface convert(folder.path());
    run(IDC_WAV_TO_XWM, convert);
    EXPECT_EQ(convert.messages,
              std::vector<std::string>{allDone("目录下所有wav已全部转换成xwm格式！", 3, ".wav")});
    ScriptedUserInterface pack(folder.path());
    run(IDC_PACK_FUZ, pack);
    EXPECT_EQ(pack.messages, std::vector<std::string>{allDone("压包完成！", 3, ".xwm")});
    for (const auto& stem : stems) {
        const std::string xwm = readFile(folder / (stem + ".xwm"));
        // A RIFF file carries its form type in bytes 8 to 11, after "RIFF" and the four-byte size.
        // "XWMA" there shows that real audio was encoded and the input not merely copied.
        EXPECT_EQ(xwm.substr(8, 4), "XWMA") << stem;
        EXPECT_EQ(readFile(folder / (stem + ".fuz")), fuzOf("lip of " + stem, xwm)) << stem;
    }
    EXPECT_TRUE(programDirectoryIsEmpty());
}

TEST_F(RunFolderBatchTest, XwmToWavConvertsEveryCopyOfTheSample) {
    const std::filesystem::path sample =
        std::filesystem::path(TEMBRIX_TESTDATA_DIR) / "xwma" / "Alarm01_xwma.wav";
    // The sample is shared test data that may not be installed. The test is then skipped with its
    // path, rather than reported as a failure of the conversion.
    if (!std::filesystem::exists(sample))
        GTEST_SKIP() << "shared test data not found at " << sample;
    const std::vector<std::string> names = {"a.xwm", "B C.XWM", "d$(e).Xwm", "q\"uote.xwm"};
    for (const auto& name : names) std::filesystem::copy_file(sample, folder / name);

    ScriptedUserInterface ui(folder.path());
    run(IDC_XWM_TO_WAV, ui);
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{allDone("目录下所有xwm已全部转换成wav格式！", 4, ".xwm")});
    for (const auto& name : names) {
        const std::string wav = readFile(folder / (name.substr(0, name.size() - 3) + "wav"));
        // A 44-byte header and 180224 * 4 = 720896 bytes of samples, 720940 in all. An exact size
        // would catch a decoder that drops or repeats samples at either end.
        EXPECT_EQ(wav.size(), 44u + 180224u * 4u) << name;
    }
}

TEST_F(RunFolderBatchTest, AProgramDirectoryOthersCanWriteToIsNotUsedForTheTool) {
    writeFile(folder / "a.fuz", fuzOf("l", "x"));
    ::chmod(programDirectory.path().c_str(), 0777);
    TempFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    ScriptedUserInterface ui(folder.path());
    // Both start with the value that fails the test, so a callback that never ran can't look like
    // a success.
    bool toolInProgramDirectory = true, toolInPrivateFolder = false;
    // The tool is there only while the run lasts, so where it lies has to be looked up in the
    // middle of the run. Afterwards both folders are expected to be empty.
    ui.onWorkBegins = [&] {
        toolInProgramDirectory = !programDirectoryIsEmpty();
        toolInPrivateFolder = !std::filesystem::is_empty(runtime.path());
    };
    run(IDC_UNPACK_FUZ, ui);
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(toolInProgramDirectory);
    EXPECT_TRUE(toolInPrivateFolder);
    EXPECT_EQ(ui.messages, std::vector<std::string>{allDone("解包完成！", 1, ".fuz")});
    EXPECT_EQ(readFile(folder / "a.xwm"), "x");
    EXPECT_TRUE(std::filesystem::is_empty(runtime.path()));
}

TEST_F(RunFolderBatchTest, CancellingDuringTheRunStopsStartingFilesAndSaysHowManyWereDone) {
    for (int i = 0; i < 6; ++i) writeFile(folder / (std::to_string(i) + ".fuz"), fuzOf("", ""));
    ScriptedUserInterface ui(folder.path());
    ui.cancelAfter = 2;
    // One worker makes the result exact: the cancel comes after two files with no other file in
    // flight, so none is stopped midway. With more workers the numbers could change from run to
    // run.
    RunFolderBatch(commandForButton(IDC_UNPACK_FUZ), ui, {programDirectory.path(), 1});
    EXPECT_EQ(ui.reportedTotal, 6u);
    // The four counts cover every file found: 2 succeeded, 0 failed, 0 stopped and 4 not started
    // make 6.
    EXPECT_EQ(
        ui.messages,
        std::vector<std::string>{
            "操作取消！\n找到 6 个 .fuz 文件：成功 2 个，失败 0 个，中途停止 0 个，未开始 4 个。"});
    EXPECT_TRUE(programDirectoryIsEmpty());
}

// Cancels at moments spread over a run of the real encoder, with several tools writing at
// once: every line counted done has its whole output, no other line has one, and nothing hidden
// is left in the folder.
TEST_F(RunFolderBatchTest, CountsAfterACancelMatchTheOutputsOnDisk) {
    const std::string wav = toneWav(1, 22050, 4410);
    constexpr int kFiles = 120;
    for (int i = 0; i < kFiles; ++i) writeFile(folder / ("v" + std::to_string(i) + ".wav"), wav);
    // The fixed seed gives the same six waiting times on each run of the test. What the workers
    // have reached by then still depends on the machine, so the checks below compare counts with
    // files and expect no fixed number.
    std::minstd_rand moments(20270103);
    for (int attempt = 0; attempt < 6; ++attempt) {
        SCOPED_TRACE("cancel " + std::to_string(attempt));
        // Outputs of the attempt before would make exists() true for lines that this attempt never
        // finished. remove() does nothing for a name that isn't there, as in the first round.
        for (int i = 0; i < kFiles; ++i)
            std::filesystem::remove(folder / ("v" + std::to_string(i) + ".xwm"));
        // moments() % 400 is 0 to 399, so the cancel falls between 50 and 449 ms after this point,
        // before the run is started.
        const auto cancelAt =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(50 + moments() % 400);
        ScriptedUserInterface ui(folder.path());
        ui.cancelWhen = [&] { return std::chrono::steady_clock::now() >= cancelAt; };
        const RunFacts facts =
            RunFolderBatch(commandForButton(IDC_WAV_TO_XWM), ui, {programDirectory.path(), 8});
        // An ASSERT rather than an EXPECT, because the loop below uses the entry's index to read
        // states.
        ASSERT_EQ(facts.result.states.size(), static_cast<std::size_t>(kFiles));
        std::size_t done = 0;
        for (std::size_t index = 0; index < facts.entries.size(); ++index) {
            const auto output =
                std::filesystem::path(facts.entries.path(index)).replace_extension(".xwm");
            const bool isDone = facts.result.states[index] == FileState::Done;
            done += isDone ? 1 : 0;
            // Checked in both directions: a line counted as done must have its file, and a line
            // that was stopped, failed or never started must not have one.
            EXPECT_EQ(std::filesystem::exists(output), isDone) << output;
            if (isDone) {
                EXPECT_EQ(readFile(output).substr(0, 4), "RIFF") << output;
            }
        }
        EXPECT_EQ(done, facts.result.done);
        // Unfinished output lies in the folder under names that start with a dot, so one such name
        // left over means that a stopped tool's temporary was not removed.
        for (const auto& name : folder.entries()) EXPECT_NE(name[0], '.') << name;
        // Whatever is neither done nor stopped was not started. With 30 done and 8 stopped, for
        // example, the message must say 120 - 30 - 8 = 82.
        const std::string counts = "成功 " + std::to_string(done) + " 个，失败 0 个，中途停止 " +
                                   std::to_string(facts.result.stopped.size()) + " 个，未开始 " +
                                   std::to_string(kFiles - done - facts.result.stopped.size());
        ASSERT_EQ(ui.messages.size(), 1u);
        // On a fast machine the run may be over before the moment of the cancel. Its message then
        // has no stopped and not-started counts, so the text is checked for cancelled runs alone.
        if (facts.result.cancelled) {
            EXPECT_NE(ui.messages[0].find(counts), std::string::npos) << ui.messages[0];
        }
    }
}

TEST_F(RunFolderBatchTest, SubfolderSearchReachesEveryLevelOnceAndStaysInsideTheFolder) {
    writeFile(folder / "a.fuz", fuzOf("a", "A"));
    std::filesystem::create_directories(folder / "sub" / "deeper");
    writeFile(folder / "sub" / "b.fuz", fuzOf("b", "B"));
    writeFile(folder / "sub" / "deeper" / "c.FUZ", fuzOf("c", "C"));
    TempFolder outside;
    writeFile(outside / "d.fuz", fuzOf("d", "D"));
    // A link back to the top. A search that followed it would find the same files again at each
    // level; a link to a folder elsewhere, as on the next line, would lead out of the chosen
    // folder.
    std::filesystem::create_directory_symlink(folder.path(), folder / "sub" / "loop");
    std::filesystem::create_directory_symlink(outside.path(), folder / "outside");
    UserChoices(settings).setIncludeSubfolders(true);

    ScriptedUserInterface ui(folder.path());
    run(IDC_UNPACK_FUZ, ui);
    EXPECT_EQ(ui.messages, std::vector<std::string>{allDone("解包完成！", 3, ".fuz")});
    EXPECT_EQ(readFile(folder / "a.xwm"), "A");
    EXPECT_EQ(readFile(folder / "sub" / "b.xwm"), "B");
    EXPECT_EQ(readFile(folder / "sub" / "deeper" / "c.xwm"), "C");
    // No output was written beside d.fuz, which shows that the linked folder was left alone and
    // not just left out of the count.
    EXPECT_EQ(outside.entries(), std::vector<std::string>{"d.fuz"});
    // The order in which two workers take up files is not fixed, so the names are sorted first.
    // They are relative to the chosen folder, and each appears once.
    std::sort(ui.currentFiles.begin(), ui.currentFiles.end());
    EXPECT_EQ(ui.currentFiles,
              (std::vector<std::string>{"a.fuz", "sub/b.fuz", "sub/deeper/c.FUZ"}));
}

// A folder too deep to open is one failure in the details; every other file is processed.
// The unpack and the check alike: the folder is named with its reason, the summary warns, and
// the readable files are all done.
TEST_F(RunFolderBatchTest, AnUnreadableSubfolderIsOneFailureAndTheRunGoesOn) {
    struct Case {
        std::uint16_t command;
        std::string counts;
    };
    const Case cases[] = {
        {IDC_UNPACK_FUZ, "找到 2 个 .fuz 文件：成功 2 个，失败 0 个。"},
        {IDC_CHECK, "找到 2 个文件：检查了 2 个，"},
    };
    UserChoices(settings).setIncludeSubfolders(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counts);
        TempFolder tree;
        writeFile(tree / "a.fuz", fuzOf("lip", "xwm"));
        // The reason expected below, "File name too long", is the system's text for a path beyond
        // its limit, 4096 bytes on Linux. A tree nested deeply enough brings the search there
        // without any change of permissions, so it also works for root.
        testing::makeDeepTree(tree.path(), 1500, "d.fuz");
        writeFile(tree / "deeper" / "d.fuz", fuzOf("deep lip", "xwm"));

        ScriptedUserInterface ui(tree.path());
        run(c.command, ui);
        // Only the unpack writes outputs. The check reads the same two containers and leaves
        // nothing beside them.
        if (c.command == IDC_UNPACK_FUZ) {
            EXPECT_EQ(readFile(tree / "a.lip"), "lip");
            EXPECT_EQ(readFile(tree / "deeper" / "d.lip"), "deep lip");
        }
        // The tree is taken down before the first ASSERT, which would leave the test at once and
        // skip the removal.
        testing::removeDeepTree(tree.path());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find(c.counts), std::string::npos) << ui.messages[0];
        EXPECT_NE(ui.messages[0].find("1 个子文件夹无法读取"), std::string::npos) << ui.messages[0];
        EXPECT_TRUE(ui.warnings[0]);
        EXPECT_NE(ui.details[0].find("/deeper：无法读取此文件夹：File name too long"),
                  std::string::npos)
            << ui.details[0];
    }
}

TEST_F(RunFolderBatchTest, AFolderWithoutMatchesSaysHowManyItsSubfoldersHold) {
    std::filesystem::create_directories(folder / "sub" / "deeper");
    writeFile(folder / "sub" / "x.wav", "x");
    writeFile(folder / "sub" / "deeper" / "y.wav", "y");

    ScriptedUserInterface ui(folder.path());
    run(IDC_DELETE_WAV, ui);
    // Both levels below count, x.wav and deeper/y.wav, so the hint says 2 although the run itself
    // found 0. The hint does not widen the run: no question follows and the files stay.
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"文件夹“" + folder.path().string() +
                                       "”中没有 .wav 文件。\n它的子文件夹中有 2 个 .wav "
                                       "文件，勾选“包括子文件夹”即可包括它们。\n"
                                       "找到 0 个 .wav 文件：成功 0 个，失败 0 个。"});
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "sub" / "deeper" / "y.wav"));
}

// Every command, run where only a sub-folder holds a match, says that it found none and what
// the sub-folder holds, with the counts, and never opens with its completion text.
TEST_F(RunFolderBatchTest, ARunThatFindsNothingSaysOnlyThatWithTheCounts) {
    for (const auto& command : folderBatchCommands()) {
        SCOPED_TRACE(command.caption);
        TempFolder voices;
        std::filesystem::create_directory(voices / "sub");
        // The file is named after the first extension the command searches for, so a command added
        // to the table is covered here without a new case.
        writeFile(voices / "sub" / ("x" + std::string(command.searchedExtensions().front())), "x");
        // The Chinese word "音频" stands without spaces, extensions with them, and a list that
        // ends in Chinese without the space after it.
        std::string kind = command.work.filesSearched(command.extension());
        // ".fuz" becomes " .fuz " and stands between blanks in the sentence. "音频" alone stays as
        // it is, and a longer list ending in it gets a blank in front only.
        if (kind.ends_with("音频")) {
            if (kind != "音频") kind = " " + kind;
        } else {
            kind = " " + kind + " ";
        }
        ScriptedUserInterface ui(voices.path());
        RunFolderBatch(command, ui, {programDirectory.path(), 2});
        EXPECT_EQ(ui.messages,
                  std::vector<std::string>{"文件夹“" + voices.path().string() + "”中没有" + kind +
                                           "文件。\n它的子文件夹中有 1 个" + kind +
                                           "文件，勾选“包括子文件夹”即可包括它们。\n找到 0 个" +
                                           kind + "文件：成功 0 个，失败 0 个。"});
        EXPECT_EQ(ui.warnings, std::vector<bool>{false});
        EXPECT_TRUE(ui.questions.empty());
        EXPECT_TRUE(programDirectoryIsEmpty());
    }
}

TEST_F(RunFolderBatchTest, DeletingAsksFirstAndSaysWhereTheFilesGo) {
    struct Case {
        bool trashAvailable;
        bool agree;
        std::string question;
        std::string message;
        std::vector<std::string> inTrash;
    };
    const std::string f = folder.path().string();
    // The question depends on whether a trash is available, the closing message on the answer as
    // well. The last row declines, so its two files are still there at the end and its trash stays
    // empty.
    const Case cases[] = {
        {true,
         true,
         "要把文件夹“" + f + "”中的 2 个 .lip 文件移到回收站吗？",
         allDone("删除完成！", 2, ".lip") + "\n2 个文件已移到回收站，可以从回收站还原。",
         {"a.lip", "b.LIP"}},
        {false,
         true,
         "要永久删除文件夹“" + f + "”中的 2 个 .lip 文件吗？\n这里没有回收站，删除后无法恢复。",
         allDone("删除完成！", 2, ".lip") + "\n2 个文件已永久删除。",
         {}},
        {true, false, "要把文件夹“" + f + "”中的 2 个 .lip 文件移到回收站吗？", "操作取消！", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question + (c.agree ? " yes" : " no"));
        writeFile(folder / "a.lip", "a");
        writeFile(folder / "b.LIP", "b");
        // A new trash for each row, so that its bin shows what this one run moved. When it is not
        // available the run must not use it, and the bin stays empty even though the files are
        // gone.
        FolderTrash trash(c.trashAvailable);
        ScriptedUserInterface ui(folder.path());
        ui.confirmAnswer = c.agree;
        RunFolderBatch(commandForButton(IDC_DELETE_LIP), ui,
                       {programDirectory.path(), 2, platform::findToolPayload, &settings, &trash});
        EXPECT_EQ(ui.questions, std::vector<std::string>{c.question});
        EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(trash.bin.entries(), c.inTrash);
        EXPECT_EQ(folder.entries().size(), c.agree ? 0u : 2u);
    }
}

// Deleting with the desktop's trash on a home of the test's own: names that are no valid
// UTF-8 go as the bytes they are, look-alikes that are read-only or folders stay, and the
// summary shows the bytes escaped.
class TrashRunTest : public RunFolderBatchTest {
  protected:
    void SetUp() override {
        // Without the mount the test is skipped here, before HOME is touched. TearDown still runs
        // after a skip and then finds savedHome null, so it changes nothing.
        if (!home.mounted()) GTEST_SKIP() << testing::kNeedsRootToMount;
        savedHome = ::getenv("HOME");
        ::setenv("HOME", home.path().c_str(), 1);
        std::filesystem::create_directory(voices);
    }
    void TearDown() override {
        if (savedHome) ::setenv("HOME", savedHome, 1);
    }
    // Lists everything below dir by its relative path, in the bytes the file system gives, so that
    // names that are no valid UTF-8 survive the comparison. It throws if dir does not exist, so
    // callers must know that it does.
    std::vector<std::string> namesIn(const std::filesystem::path& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
            names.push_back(entry.path().lexically_relative(dir).native());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TmpfsMount home;
    // Built from home, so it has to be declared after it: members are initialised in the order of
    // their declaration. The folder itself is created in SetUp, once the mount is known to be
    // there.
    std::filesystem::path voices = home / "voices";
    const char* savedHome = nullptr;
    // Constructed before SetUp points HOME at the mount. The tests expect files below the new
    // HOME, so the trash has to look HOME up when it is used and not when it is built.
    platform::FreedesktopTrash trash;
};

TEST_F(TrashRunTest, NamesAreBytesFromTheSearchToTheTrashAndTheSummary) {
    // The byte FF occurs in no valid UTF-8, and EF BF BD is the replacement character that a lossy
    // conversion would put in its place. If a name were converted on the way, a run meant for this
    // file would reach its read-only look-alike on the next line.
    writeFile(voices / "a\xFF.lip", "1");
    writeFile(voices / "a\xEF\xBF\xBD.lip", "2");
    ::chmod((voices / "a\xEF\xBF\xBD.lip").c_str(), 0444);
    writeFile(voices / "b\xFF.lip", "3");
    // The same trap with a folder as the look-alike, with a file inside that has to survive as
    // well.
    std::filesystem::create_directory(voices / "b\xEF\xBF\xBD.lip");
    writeFile(voices / "b\xEF\xBF\xBD.lip" / "inside", "4");
    writeFile(voices / "c\xFF.fuz", fuzOf("lip", "xwm"));
    writeFile(voices / "d\xFF.fuz", "FUZE");

    ScriptedUserInterface unpack(voices);
    RunFolderBatch(commandForButton(1000), unpack, {programDirectory.path(), 2});
    EXPECT_EQ(readFile(voices / "c\xFF.lip"), "lip");
    // The tool's own line names the file too, escaped the same way.
    EXPECT_NE(unpack.details[0].find("d\\xFF.fuz：错误：FUZ 文件“d\\xFF.fuz”"), std::string::npos)
        << unpack.details[0];
    // The unpack has just made this .lip. It is removed so that the delete below finds four
    // matching names: two that go and two that stay.
    std::filesystem::remove(voices / "c\xFF.lip");

    ScriptedUserInterface ui(voices);
    RunFolderBatch(commandForButton(1007), ui,
                   {programDirectory.path(), 2, platform::findToolPayload, &settings, &trash});
    // Only the two writable files will go; the read-only one and the folder are named as
    // staying.
    EXPECT_EQ(ui.questions,
              std::vector<std::string>{
                  "要把文件夹“" + voices.string() +
                  "”中的 2 个 .lip 文件移到回收站吗？\n2 个只读文件或文件夹将保留。"});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("成功 2 个，失败 0 个"), std::string::npos) << ui.messages[0];
    EXPECT_NE(ui.messages[0].find("2 个保留"), std::string::npos) << ui.messages[0];
    EXPECT_NE(ui.messages[0].find("2 个文件已移到回收站"), std::string::npos) << ui.messages[0];
    EXPECT_EQ(namesIn(home / ".local/share/Trash/files"),
              (std::vector<std::string>{"a\xFF.lip", "b\xFF.lip"}));
    // c and d keep their containers and c its new .xwm, as the delete looked for .lip alone. The
    // look-alikes and the file inside the folder are still there under their exact bytes.
    EXPECT_EQ(namesIn(voices), (std::vector<std::string>{"a\xEF\xBF\xBD.lip", "b\xEF\xBF\xBD.lip",
                                                         "b\xEF\xBF\xBD.lip/inside", "c\xFF.fuz",
                                                         "c\xFF.xwm", "d\xFF.fuz"}));
}

TEST_F(TrashRunTest, TheQuestionOffersTheTrashOnlyWhereDeletingCanUseIt) {
    struct Case {
        const char* plantedFile;  // a file where the trash needs a folder; none for a good trash
        const char* question;
        const char* outcome;
        std::size_t inTrash;
    };
    const char* kForGood =
        "要永久删除文件夹“%1”中的 1 个 .lip 文件吗？\n这里没有回收站，删除后无法恢复。";
    // The trash needs its folders, and a plain file in the place of one makes them impossible to
    // create. The run has to notice that before it asks, or it would promise a trash that it can't
    // deliver.
    const Case cases[] = {
        {nullptr, "要把文件夹“%1”中的 1 个 .lip 文件移到回收站吗？", "1 个文件已移到回收站", 1},
        {".local/share/Trash/info", kForGood, "1 个文件已永久删除", 0},
        {".local/share", kForGood, "1 个文件已永久删除", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        // Removes the trash and the planted file of the row before, so that each row starts from a
        // home without either.
        std::filesystem::remove_all(home / ".local");
        if (c.plantedFile) {
            std::filesystem::create_directories((home / c.plantedFile).parent_path());
            writeFile(home / c.plantedFile, "");
        }
        writeFile(voices / "a.lip", "a");
        ScriptedUserInterface ui(voices);
        RunFolderBatch(commandForButton(1007), ui,
                       {programDirectory.path(), 2, platform::findToolPayload, &settings, &trash});
        EXPECT_EQ(ui.questions, std::vector<std::string>{fillIn(c.question, {voices.string()})});
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find(c.outcome), std::string::npos) << ui.messages[0];
        EXPECT_EQ(namesIn(voices), std::vector<std::string>{});
        const auto files = home / ".local/share/Trash/files";
        // namesIn throws for a folder that is missing, and behind a planted file there may be no
        // "files" folder at all. That case counts as nothing in the trash.
        EXPECT_EQ(std::filesystem::is_directory(files) ? namesIn(files).size() : 0u, c.inTrash);
    }
}

TEST_F(RunFolderBatchTest, ThePromptOpensInTheLastFolderUsedWhileItExists) {
    ScriptedUserInterface first(folder.path());
    run(IDC_DELETE_FUZ, first);
    // One prompt whose start folder is an empty path, since no run has stored a folder yet. This
    // run then stores the one the user picked.
    EXPECT_EQ(first.startFolders, std::vector<std::filesystem::path>{{}});

    TempFolder dropped;
    ScriptedUserInterface droppedRun;
    // The folder passed as the last argument takes the place of the prompt, so no title is
    // recorded. It is remembered all the same: the next prompt starts in it and not in the folder
    // picked first.
    RunFolderBatch(commandForButton(IDC_DELETE_FUZ), droppedRun,
                   {programDirectory.path(), 2, platform::findToolPayload, &settings},
                   dropped.path());
    EXPECT_TRUE(droppedRun.titles.empty());

    ScriptedUserInterface second(folder.path());
    run(IDC_UNPACK_FUZ, second);
    EXPECT_EQ(second.startFolders, std::vector<std::filesystem::path>{dropped.path()});

    std::filesystem::remove_all(folder / "gone");
    // The stored folder does not exist, so the prompt starts with no folder, just as if none had
    // been stored.
    settings.setValue("lastFolder", (folder / "gone").string());
    ScriptedUserInterface third;
    run(IDC_UNPACK_FUZ, third);
    EXPECT_EQ(third.startFolders, std::vector<std::filesystem::path>{{}});
}

TEST_F(RunFolderBatchTest, WavToXwmEncodesAtTheChosenBitRate) {
    struct Case {
        const char* stored;
        std::uint32_t bytesPerSecond;
    };
    // The file states bytes per second, an eighth of the bit rate: 48000 / 8 = 6000 and 192000 / 8
    // = 24000. With nothing stored it is 4000, that is 32000 bit/s, and the stored 12345 is not
    // accepted and gives the same default.
    for (const Case c :
         {Case{nullptr, 4000}, Case{"48000", 6000}, Case{"192000", 24000}, Case{"12345", 4000}}) {
        SCOPED_TRACE(c.stored ? c.stored : "default");
        if (c.stored) settings.setValue("wavToXwmBitRate", c.stored);
        writeFile(folder / "line.wav", toneWav(1, 44100, 4000));
        ScriptedUserInterface ui(folder.path());
        run(IDC_WAV_TO_XWM, ui);
        const std::string xwm = readFile(folder / "line.xwm");
        ASSERT_GE(xwm.size(), 32u);
        std::uint32_t bytesPerSecond = 0;
        // The rate is a little-endian number at offset 28: 12 bytes of RIFF header, 8 of chunk
        // header and 8 into the format. Reading from the highest byte down, 70 17 00 00 becomes
        // 0x1770 = 6000. The size check above covers bytes 28 to 31.
        for (int i = 3; i >= 0; --i)
            bytesPerSecond = (bytesPerSecond << 8) | static_cast<unsigned char>(xwm[28 + i]);
        EXPECT_EQ(bytesPerSecond, c.bytesPerSecond);
    }
}

// A tool of the test's own: a shell script the run writes and starts like the real tools.
// Started as the batch starts xwmaconv, it runs `body` on one file's arguments after another
// in the one shell, so that an exit or exec in it ends the process as a run of its own would.
PayloadSource scriptTool(const std::string& body) {
    // Takes body by value, because the source is called later, when the caller's string may be
    // gone. The resource number is ignored, so whichever tool the run asks for, it gets this
    // script.
    return [body](int) {
        // With --argument-lists the script reads, for each file, a count and then every argument
        // as a length and that many bytes. It answers each file with a line holding the byte 036,
        // the marker and the exit status. The x added after head and cut off again protects line
        // breaks at the end of an argument, which the shell's command substitution would drop.
        // Called in any other way, it runs body once on its own arguments.
        const std::string script =
            "#!/bin/sh\n"
            "run() {\n" +
            body +
            "\n}\n"
            "[ \"$1\" = --argument-lists ] || { run \"$@\"; exit; }\n"
            "marker=$2\n"
            "while read -r count; do\n"
            "    set --\n"
            "    while [ $# -lt \"$count\" ]; do\n"
            "        read -r length\n"
            "        argument=$(head -c \"$length\"; echo x)\n"
            "        set -- \"$@\" \"${argument%x}\"\n"
            "    done\n"
            "    run \"$@\"\n"
            "    printf '\\036%s %s\\n' \"$marker\" \"$?\"\n"
            "done\n";
        return std::optional(std::vector<unsigned char>(script.begin(), script.end()));
    };
}

// The line of a summary's details about one entry.
std::string lineAbout(const std::string& message, const std::string& name) {
    // The name must stand at the start of the line with the full-width colon after it, so asking
    // for "pipe.xwm" does not return the line about "to-pipe.xwm".
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + "：", 0) == 0) return line;
    // No such line gives an empty text. A check that something is missing from the result
    // therefore also passes when the entry isn't mentioned at all.
    return {};
}

// Pack pairs X.xwm with its X.lip in any letter case; two .lip files of one name that differ only
// in case are a clash, which the line fails on, naming both, and which the check reports.
TEST_F(RunFolderBatchTest, PackTakesItsLipInAnyCaseButNotTwoThatDifferOnlyInCase) {
    writeFile(folder / "Line.xwm", "line xwm");
    writeFile(folder / "line.LIP", "line lip");
    // Neither two.lip nor TWO.LIP is spelled like Two.xwm, so no exact match could settle the
    // choice. Having both needs a file system that tells letter case apart.
    writeFile(folder / "Two.xwm", "two xwm");
    writeFile(folder / "two.lip", "lower");
    writeFile(folder / "TWO.LIP", "upper");
    ScriptedUserInterface ui(folder.path());
    run(IDC_PACK_FUZ, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("成功 1 个，失败 1 个"), std::string::npos) << ui.messages[0];
    // The container is named after the .xwm, "Line.fuz", and not after the "line.LIP" it was
    // packed with.
    EXPECT_EQ(readFile(folder / "Line.fuz"), fuzOf("line lip", "line xwm"));
    EXPECT_EQ(lineAbout(ui.details[0], "Two.xwm"),
              "Two.xwm：TWO.LIP 和 two.lip 只有大小写不同，不知该用哪个，未转换");
    EXPECT_FALSE(std::filesystem::exists(folder / "Two.fuz"));

    ScriptedUserInterface check(folder.path());
    run(IDC_CHECK, check);
    ASSERT_EQ(check.details.size(), 1u);
    for (const char* lip : {"TWO.LIP", "two.lip"})
        EXPECT_NE(lineAbout(check.details[0], lip).find("lip-case-clash"), std::string::npos)
            << check.details[0];
    // line.LIP differs in case from its .xwm, but it is the only .lip of that name, so it is no
    // clash.
    EXPECT_EQ(lineAbout(check.details[0], "line.LIP").find("lip-case-clash"), std::string::npos);
}

TEST_F(RunFolderBatchTest, PipesAndFoldersAreReportedWithoutStartingATool) {
    writeFile(folder / "a.xwm", "audio");
    std::filesystem::create_symlink("a.xwm", folder / "link.xwm");
    // Opening a pipe for reading waits until someone writes to it, so a tool started on this entry
    // could hang the run. The entry has to be recognised by its type before that.
    ASSERT_EQ(::mkfifo((folder / "pipe.xwm").c_str(), 0644), 0);
    std::filesystem::create_symlink("pipe.xwm", folder / "to-pipe.xwm");
    std::filesystem::create_directories(folder / "folder.xwm");
    TempFolder logs;
    // Outside the searched folder, so that the log can't become an entry of the run or change its
    // counts.
    const auto log = logs / "started";
    ScriptedUserInterface ui(folder.path());
    RunFolderBatch(
        commandForButton(IDC_XWM_TO_WAV), ui,
        {programDirectory.path(), 2, scriptTool("echo \"$1\" >> '" + log.string() + "'")});

    ASSERT_EQ(ui.messages.size(), 1u);
    // The pipe, the link to it and the folder fail. a.xwm and link.xwm do not, although the script
    // writes no output for them: it ended with status 0.
    EXPECT_NE(ui.messages[0].find("失败 3 个"), std::string::npos) << ui.messages[0];
    const std::string& message = ui.details[0];
    EXPECT_NE(lineAbout(message, "pipe.xwm").find("不是普通文件"), std::string::npos) << message;
    EXPECT_NE(lineAbout(message, "to-pipe.xwm").find("不是普通文件"), std::string::npos);
    EXPECT_NE(lineAbout(message, "folder.xwm").find("是文件夹"), std::string::npos) << message;
    std::istringstream started(readFile(log));
    std::vector<std::string> names;
    for (std::string line; std::getline(started, line);)
        names.push_back(std::filesystem::path(line).filename().string());
    // Two workers may log in either order. link.xwm is among the names because a link is judged by
    // the file it leads to.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.xwm", "link.xwm"}));
    EXPECT_TRUE(programDirectoryIsEmpty());
}

constexpr uid_t kNobody = 65534;

// What `work` returns, worked out by a user without root's rights: root enters every folder.
// Run as root, the work goes to a child that has become `kNobody` and hands its answer back.
std::string withoutRootRights(const std::function<std::string()>& work) {
    // An ordinary user can do the work in this process. The answer is a plain string so that both
    // ways look the same to the caller.
    if (::geteuid() != 0) return work();
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    // The child leaves by _exit, so that neither destructors nor the rest of the test run a second
    // time in the copied process. What it learned reaches the parent through the pipe alone.
    if (child == 0) {
        ::close(channel[0]);
        // The order matters: groups first and the user last, because after setuid the process no
        // longer has the right to change its groups. If any step fails the child ends with 1
        // instead of going on with root's rights.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(1);
        const std::string answer = work();
        const bool written = ::write(channel[1], answer.data(), answer.size()) ==
                             static_cast<ssize_t>(answer.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[4096];
    // Reads until the pipe is at its end, which comes only after the parent has closed its own
    // writing end. Reading before waitpid also keeps a long answer from filling the pipe while the
    // parent waits for the child.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // An answer counts only if the child ended by itself with status 0. After a signal or a short
    // write, the fixed text makes the caller's checks fail with a readable reason.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : "the child failed";
}

// A folder that can be listed but not entered: its files are found, and each fails with the
// system's reason instead of a tool being started for it.
TEST_F(RunFolderBatchTest, FilesOfAFolderThatCannotBeEnteredFailWithTheSystemsReason) {
    const auto shut = folder / "shut";
    std::filesystem::create_directories(shut);
    writeFile(shut / "a.xwm", "audio");
    writeFile(shut / "b.xwm", "audio");
    // The upper folder must be open to the other user, or the search would already stop there and
    // not at shut.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    // Reading without execute permission: the names can be listed, but nothing inside can be
    // opened or examined.
    ASSERT_EQ(::chmod(shut.c_str(), 0444), 0);
    // The tool is written where the user who runs it may write.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(programDirectory.path().c_str(), kNobody, kNobody), 0);
    }

    const std::string shown = withoutRootRights([&] {
        ScriptedUserInterface ui(shut);
        run(IDC_XWM_TO_WAV, ui);
        // The interface lives in the child, so its message and details are joined into the one
        // string that is handed back. Any other number of messages gives an empty text, which
        // fails the checks below.
        return ui.messages.size() == 1 ? ui.messages[0] + "\n" + ui.details[0] : "";
    });
    EXPECT_NE(shown.find("找到 2 个 .xwm 文件：成功 0 个，失败 2 个。"), std::string::npos)
        << shown;
    for (const std::string name : {"a.xwm", "b.xwm"})
        EXPECT_EQ(lineAbout(shown, name), name + "：权限不够") << shown;
    EXPECT_TRUE(programDirectoryIsEmpty());
}

// Each failure's reason is the tool's own marked error line, whole, or what the entry is;
// a tool's notices travel apart from it, for failed and done files alike, counted in the text
// and listed in the details after the failures. Both name the file by its name, as its line in
// the details already gives its path.
TEST_F(RunFolderBatchTest, ReasonsAreTheToolsErrorLinesAndNoticesTravelApart) {
    // The name contains "error", so a search for that word anywhere in the tool's output could
    // mistake a line that merely names the file for its error line.
    writeFile(folder / "terror.wav", toneWav(1, 11025, 2000));
    writeFile(folder / "terror.xwm", "old");
    ::chmod((folder / "terror.xwm").c_str(), 0444);
    writeFile(folder / "fine.wav", toneWav(1, 11025, 2000));
    writeFile(folder / "new\nline.wav", "no wave");
    std::filesystem::create_symlink("missing.wav", folder / "gone.wav");
    const std::string resampling = "这是能承载 32000 bit/s 的最近采样率";

    ScriptedUserInterface ui(folder.path());
    run(1003, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    // fine.wav is the one success. terror.wav fails on its read-only output, the file with the
    // line break on its content and gone.wav on its missing target.
    EXPECT_NE(ui.messages[0].find("成功 1 个，失败 3 个"), std::string::npos) << ui.messages[0];
    // Two files with notices, one done and one failed: fine.wav and terror.wav are both resampled,
    // and the failure must not swallow the notice.
    EXPECT_NE(ui.messages[0].find("\n工具对 2 个文件有提示，都列在详情中。\n"), std::string::npos)
        << ui.messages[0];
    const std::string& details = ui.details[0];
    const std::string terror = lineAbout(details, "terror.wav");
    EXPECT_EQ(terror.rfind("terror.wav：错误：", 0), 0u) << details;
    EXPECT_NE(terror.find("read-only"), std::string::npos) << details;
    EXPECT_NE(details.find("\"new\\nline.wav\"：错误：new\\nline.wav"
                           "：不是可以读取的音频（它的字节不属于 WAV、xWMA、MP3、Ogg Vorbis 或 "
                           "Opus、FLAC、MP4/M4A、AAC 中的任何一种）"),
              std::string::npos)
        << details;
    EXPECT_EQ(lineAbout(details, "gone.wav"), "gone.wav：是指向不存在的文件的链接，未处理");
    const std::size_t lastFailure = details.find("gone.wav：");
    for (const char* name : {"fine.wav", "terror.wav"}) {
        const std::string note =
            std::string(name) + "：提示：" + name + "：已把 11025 Hz 重采样为 22050 Hz";
        const std::size_t at = details.find(note);
        ASSERT_NE(at, std::string::npos) << details;
        EXPECT_GT(at, lastFailure) << details;
        // Cut at the next line break, so the explanation has to stand in the notice's own line and
        // not somewhere later in the details.
        EXPECT_NE(details.substr(at, details.find('\n', at) - at).find(resampling),
                  std::string::npos)
            << details;
    }
}

// A closing message opens its save prompt in the run's folder, the one the user picked; a
// message before any folder was picked has none.
TEST_F(RunFolderBatchTest, TheClosingMessageSavesIntoTheRunsFolder) {
    writeFile(folder / "a.fuz", fuzOf("l", "x"));
    ScriptedUserInterface ui(folder.path());
    run(IDC_UNPACK_FUZ, ui);
    EXPECT_EQ(ui.messageFolders, std::vector<std::filesystem::path>{folder.path()});
    ScriptedUserInterface cancelled;
    run(IDC_UNPACK_FUZ, cancelled);
    EXPECT_EQ(cancelled.messageFolders, std::vector<std::filesystem::path>{{}});
}

// What a run that died midway left is removed by the next run in the folders it searches: the
// tools' temporaries and the staging files of a process that no longer runs. What a live
// process is writing, files of older shapes and a person's own files stay.
TEST_F(RunFolderBatchTest, ARunRemovesWhatADeadRunLeftAndKeepsEverythingElse) {
    const std::string dead = std::to_string(endedProcessId());
    const std::string live = std::to_string(platform::currentProcessId());
    std::filesystem::create_directory(folder / "sub");
    writeFile(folder / "a.wav", toneWav(1, 22050, 2205));
    writeFile(folder / "sub" / "b.wav", toneWav(1, 22050, 2205));
    // Two shapes go when their process has ended: a tool's temporary, with the output's name in
    // front and an eight-character ending, and a numbered staging file. The third lies in sub,
    // which this run searches too.
    const std::vector<std::string> left = {".a.xwm.tembrix-" + dead + "-0a1b2c3d.tmp",
                                           ".tembrix-" + dead + "-12.xwm",
                                           "sub/.b.xwm.tembrix-" + dead + "-zzzzzzzz.tmp"};
    // Each name misses one condition: the first two belong to this running process, the third has
    // another shape, the fourth has "notes" where a number belongs, and the last has no process
    // number.
    const std::vector<std::string> kept = {".c.xwm.tembrix-" + live + "-0a1b2c3d.tmp",
                                           ".tembrix-" + live + "-3.xwm", ".a.xwm.tmp-0a1b2c3d",
                                           ".tembrix-" + dead + "-notes.txt", "sub/.tembrix-x"};
    for (const auto& name : left) writeFile(folder / name, "half");
    for (const auto& name : kept) writeFile(folder / name, "mine");
    UserChoices(settings).setIncludeSubfolders(true);

    ScriptedUserInterface ui(folder.path());
    run(IDC_WAV_TO_XWM, ui);
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{allDone("目录下所有wav已全部转换成xwm格式！", 2, ".wav")});
    for (const auto& name : left) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    // The contents are compared, not just the existence, so a file that had been overwritten or
    // written anew would be noticed too.
    for (const auto& name : kept) EXPECT_EQ(readFile(folder / name), "mine") << name;
}

// Every command, not only the converting ones, first removes what a dead run left in the folders
// it searches, and none counts, checks, converts or deletes those files, nor the ones a live
// process is writing, as the user's: each run finds the one file a person put there.
TEST_F(RunFolderBatchTest, NoCommandTakesARunsOwnFilesForTheUsers) {
    const std::string dead = std::to_string(endedProcessId());
    const std::string live = std::to_string(platform::currentProcessId());
    const std::vector<std::string> left = {".a.xwm.tembrix-" + dead + "-0a1b2c3d.tmp",
                                           ".tembrix-" + dead + "-12.xwm",
                                           ".tembrix-" + dead + "-13.lip"};
    const std::vector<std::string> writing = {".tembrix-" + live + "-3.xwm",
                                              ".b.xwm.tembrix-" + live + "-0a1b2c3d.tmp"};
    // The one file found is mine.xwm. There is no .lip of a person's, so the delete of .lip files
    // must find 0 even though a staging file with that extension was there when the run began.
    const struct {
        std::uint16_t command;
        const char* found;
    } cases[] = {
        {IDC_CHECK, "找到 1 个文件："},          {IDC_DELETE_XWM, "找到 1 个 .xwm 文件："},
        {IDC_DELETE_LIP, "找到 0 个 .lip 文件"}, {IDC_XWM_TO_WAV, "找到 1 个 .xwm 文件："},
        {IDC_PACK_FUZ, "找到 1 个 .xwm 文件："},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        // Written again for each command, since the run before has removed the files of the dead
        // process. mine.xwm is renewed for the same reason: one of the commands deletes it.
        for (const auto& name : left) writeFile(folder / name, "half");
        for (const auto& name : writing) writeFile(folder / name, "being written");
        writeFile(folder / "mine.xwm", "not audio");

        ScriptedUserInterface ui(folder.path());
        run(row.command, ui);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find(row.found), std::string::npos) << ui.messages[0];
        EXPECT_EQ(ui.details[0].find(".tembrix-"), std::string::npos) << ui.details[0];
        for (const auto& name : left) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
        for (const auto& name : writing)
            EXPECT_EQ(readFile(folder / name), "being written") << name;
        for (const auto& name : writing) std::filesystem::remove(folder / name);
    }
}

// A tool that wrote its whole output and was then stopped has done its line: the count says so,
// as the disk does.
TEST_F(RunFolderBatchTest, AToolStoppedAfterItsOutputWasWrittenCountsItDone) {
    for (const char* name : {"a.xwm", "b.xwm", "c.xwm"}) writeFile(folder / name, "audio");
    ScriptedUserInterface ui(folder.path());
    // Cancels once both workers have written their output. Both tools are still running then, so
    // the run has to look at what they wrote and not just at how they ended.
    ui.cancelWhen = [&] {
        return std::filesystem::exists(folder / "a.wav") &&
               std::filesystem::exists(folder / "b.wav");
    };
    // The script writes its output, ignores TERM and turns into sleep. An ignored signal stays
    // ignored across exec, so ending it takes more than the polite request.
    const RunFacts facts =
        RunFolderBatch(commandForButton(IDC_XWM_TO_WAV), ui,
                       {programDirectory.path(), 2,
                        scriptTool("printf RIFF > \"$2\"\ntrap '' TERM\nexec sleep 600")});

    // Two done and one not started, with none stopped midway: a.xwm and b.xwm count as done
    // although their tools were ended by force.
    EXPECT_EQ(
        ui.messages,
        std::vector<std::string>{
            "操作取消！\n找到 3 个 .xwm 文件：成功 2 个，失败 0 个，中途停止 0 个，未开始 1 个。"});
    EXPECT_EQ(facts.result.states,
              (std::vector<FileState>{FileState::Done, FileState::Done, FileState::NotStarted}));
    EXPECT_EQ(readFile(folder / "a.wav"), "RIFF");
}

// The tools ignore the polite request to end and hang: cancelling must still end the run.
TEST_F(RunFolderBatchTest, CancelEndsToolsThatHangAndLeavesNoToolBehind) {
    for (const char* name : {"a.xwm", "b.xwm", "c.xwm"}) writeFile(folder / name, "audio");
    const auto startedTools = [&] {
        std::vector<unsigned long> ids;
        for (const char* name : {"a.xwm.pid", "b.xwm.pid", "c.xwm.pid"}) {
            const std::string id = readFile(folder / name);
            // A number counts only with its line break behind it. An empty file or one that is
            // still being written is passed over, so a partial process number is never used.
            if (!id.empty() && id.back() == '\n') ids.push_back(std::stoul(id));
        }
        return ids;
    };
    ScriptedUserInterface ui(folder.path());
    // Two workers can have two tools started at once, so this is the moment when both hang and
    // c.xwm is still waiting.
    ui.cancelWhen = [&] { return startedTools().size() == 2; };
    // $$ is the shell's process number, and exec keeps it for sleep. The number in the .pid file
    // therefore belongs to the process that hangs and that must be gone after the run.
    RunFolderBatch(commandForButton(IDC_XWM_TO_WAV), ui,
                   {programDirectory.path(), 2,
                    scriptTool("trap '' TERM\necho $$ > \"$1.pid\"\nexec sleep 600")});

    EXPECT_EQ(
        ui.messages,
        std::vector<std::string>{
            "操作取消！\n找到 3 个 .xwm 文件：成功 0 个，失败 0 个，中途停止 2 个，未开始 1 个。"});
    // The stopped lines are named, apart from the one never started.
    EXPECT_EQ(ui.details, std::vector<std::string>{"a.xwm：取消时正在处理，中途停止，未完成\n"
                                                   "b.xwm：取消时正在处理，中途停止，未完成"});
    const auto ids = startedTools();
    EXPECT_EQ(ids.size(), 2u);
    for (const unsigned long id : ids) EXPECT_FALSE(platform::processIsRunning(id)) << id;
    EXPECT_TRUE(programDirectoryIsEmpty());
}

// A worker's tool process takes one file after another: a crash fails only the file in flight
// and a new process takes the next, a refusal fails only its line and the process goes on,
// and no process outlives the run.
TEST_F(RunFolderBatchTest, ACrashOrARefusalAmongGoodFilesFailsThatFileAlone) {
    for (const char* name : {"a.xwm", "b-crash.xwm", "c.xwm", "d-refuse.xwm", "e.xwm"})
        writeFile(folder / name, "audio");
    TempFolder logs;
    const auto log = logs / "processes";
    // Each call logs its process number and the file's name, then acts by that name: a crash kills
    // the shell itself, a refusal writes an error line and returns 1, anything else writes the
    // output.
    const std::string body = "echo \"$$ ${1##*/}\" >> '" + log.string() +
                             "'\n"
                             "case \"$1\" in\n"
                             "*crash*) kill -SEGV $$ ;;\n"
                             "*refuse*) echo \"Error: $1: refused\" >&2; return 1 ;;\n"
                             "*) printf RIFF > \"$2\" ;;\n"
                             "esac";
    for (const unsigned jobs : {1u, 3u}) {
        SCOPED_TRACE(jobs);
        // Outputs of the round before would let the checks pass without a new conversion. The log
        // goes too, so that its lines belong to one round.
        for (const char* name : {"a.wav", "c.wav", "e.wav"}) std::filesystem::remove(folder / name);
        std::filesystem::remove(log);
        ScriptedUserInterface ui(folder.path());
        const RunFacts facts = RunFolderBatch(commandForButton(IDC_XWM_TO_WAV), ui,
                                              {programDirectory.path(), jobs, scriptTool(body)});

        EXPECT_EQ(facts.result.states,
                  (std::vector<FileState>{FileState::Done, FileState::Failed, FileState::Done,
                                          FileState::Failed, FileState::Done}));
        ASSERT_EQ(ui.details.size(), 1u);
        EXPECT_EQ(lineAbout(ui.details[0], "b-crash.xwm"), "b-crash.xwm：工具异常终止");
        // The script wrote "Error: " and the full path. The summary shows the word in the
        // interface's language and the file by its bare name, and leaves the tool's own reason as
        // it is.
        EXPECT_EQ(lineAbout(ui.details[0], "d-refuse.xwm"),
                  "d-refuse.xwm：错误：d-refuse.xwm：refused");
        for (const char* name : {"a.wav", "c.wav", "e.wav"})
            EXPECT_EQ(readFile(folder / name), "RIFF") << name;
        EXPECT_FALSE(std::filesystem::exists(folder / "b-crash.wav"));
        EXPECT_TRUE(programDirectoryIsEmpty());
        std::istringstream lines(readFile(log));
        std::map<std::string, std::string> processOf;
        for (std::string id, name; lines >> id >> name;) processOf[name] = id;
        ASSERT_EQ(processOf.size(), 5u);
        for (const auto& [name, id] : processOf)
            EXPECT_FALSE(platform::processIsRunning(std::stoul(id))) << name;
        // With one worker the files run in order, so the process numbers are fixed: a and b-crash
        // share the first process, and c, d-refuse and e the one started after the crash. With
        // three workers the split can differ.
        if (jobs == 1) {
            EXPECT_EQ(processOf["a.xwm"], processOf["b-crash.xwm"]);
            EXPECT_NE(processOf["b-crash.xwm"], processOf["c.xwm"]);
            EXPECT_EQ(processOf["c.xwm"], processOf["d-refuse.xwm"]);
            EXPECT_EQ(processOf["d-refuse.xwm"], processOf["e.xwm"]);
        }
    }
}

// A second copy of the program (another process) and a second run within one process both
// start and end while the first run begins its work with its tool already written.
TEST_F(RunFolderBatchTest, RunsAtTheSameTimeKeepToTheirOwnTools) {
    for (const bool otherProcess : {true, false}) {
        TempFolder first, second;
        for (int i = 0; i < 3; ++i) {
            writeFile(first / (std::to_string(i) + ".fuz"), fuzOf("l", "x"));
            writeFile(second / (std::to_string(i) + ".fuz"), fuzOf("l", "x"));
        }
        ScriptedUserInterface ui(first.path());
        // Neither of the child's results, so a callback that was never called fails the check at
        // the end.
        int secondOutcome = -1;
        // The second run happens entirely inside this callback, while the first one's tool file is
        // in the program directory. Both write there, so their tool names must differ and the
        // second must not remove the first one's file as a leftover.
        ui.onWorkBegins = [&] {
            ScriptedUserInterface secondUi(second.path());
            if (!otherProcess) {
                run(IDC_UNPACK_FUZ, secondUi);
                secondOutcome =
                    secondUi.messages == std::vector<std::string>{allDone("解包完成！", 3, ".fuz")}
                        ? 0
                        : 1;
                return;
            }
            // The copied process has a number of its own, as a second copy of the program would.
            // It reports by its exit status, 0 for the expected message, and leaves by _exit so
            // that the test goes on in the parent alone.
            const pid_t child = ::fork();
            if (child == 0) {
                run(IDC_UNPACK_FUZ, secondUi);
                ::_exit(secondUi.messages ==
                                std::vector<std::string>{allDone("解包完成！", 3, ".fuz")}
                            ? 0
                            : 1);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            secondOutcome = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        };
        run(IDC_UNPACK_FUZ, ui);
        EXPECT_EQ(secondOutcome, 0) << otherProcess;
        EXPECT_EQ(ui.messages, std::vector<std::string>{allDone("解包完成！", 3, ".fuz")})
            << otherProcess;
        EXPECT_EQ(readFile(first / "2.xwm"), "x");
        EXPECT_TRUE(programDirectoryIsEmpty());
    }
}

TEST_F(RunFolderBatchTest, ToolFilesOfEndedRunsAreRemovedAndNoOthers) {
    const std::string ended = std::to_string(endedProcessId());
    // Each name misses one condition: no numbers at all, process 1, which is running, a last part
    // that is no number, another tool's name, and no dot in front.
    const std::vector<std::string> kept = {".fuztool", ".fuztool-1-2", ".fuztool-" + ended + "-x",
                                           ".xwmaconv-" + ended + "-1", "fuztool-" + ended + "-1"};
    for (const auto& name : kept) writeFile(programDirectory / name, "kept");
    writeFile(programDirectory / (".fuztool-" + ended + "-1"), "stale");
    writeFile(programDirectory / (".fuztool-" + ended + "-17"), "stale");

    // Stale files go when a run writes its tool, which takes a file to work on.
    writeFile(folder / "a.fuz", fuzOf("l", "x"));
    ScriptedUserInterface ui(folder.path());
    run(IDC_UNPACK_FUZ, ui);
    EXPECT_EQ(ui.messages, std::vector<std::string>{allDone("解包完成！", 1, ".fuz")});
    // The kept names and nothing else: the two stale files are gone, and so is the tool that this
    // run wrote for itself.
    auto expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(programDirectory.entries(), expected);
}

using RunFolderBatchDeathTest = RunFolderBatchTest;

// The program is ended as the work begins, the tool written beside it or in the private
// folder: either way the tool goes with it.
TEST_F(RunFolderBatchDeathTest, ATerminatedProgramLeavesNoToolBehind) {
    writeFile(folder / "a.fuz", fuzOf("l", "x"));
    TempFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    // With 0700 the tool is written beside the program. With 0777 others could write there, so it
    // goes to the private folder instead. Each place needs its own proof that the tool is removed.
    for (const mode_t programDirectoryMode : {0700, 0777}) {
        ::chmod(programDirectory.path().c_str(), programDirectoryMode);
        ScriptedUserInterface ui(folder.path());
        bool toolWritten = false;
        ui.onWorkBegins = [&] {
            toolWritten = !programDirectoryIsEmpty() || !std::filesystem::is_empty(runtime.path());
            // The signal is raised only if a tool file is really there. Otherwise the process
            // would not die of it, and the expectation below would fail instead of passing with
            // nothing to remove.
            if (toolWritten) ::raise(SIGTERM);
        };
        // EXPECT_EXIT runs the statement in a child process, so changes to ui and toolWritten are
        // lost with it. The parent can judge by the folders alone, which the checks after it do.
        EXPECT_EXIT(run(IDC_UNPACK_FUZ, ui), ::testing::KilledBySignal(SIGTERM), "");
        EXPECT_TRUE(programDirectoryIsEmpty()) << std::oct << programDirectoryMode;
        EXPECT_TRUE(std::filesystem::is_empty(runtime.path())) << std::oct << programDirectoryMode;
    }
    ::unsetenv("XDG_RUNTIME_DIR");
}

// Outputs that are not ours to replace, through both tools: the run finishes, reports them,
// and replaces the rest as it should.
TEST_F(RunFolderBatchTest, BothToolsRefuseOutputsThatAreNotTheirsToReplace) {
    // One container for each kind of output: a pipe and a read-only file, which must be refused,
    // and a private file and a link, which must be replaced with their nature kept.
    for (const char* stem : {"pipe", "locked", "private", "linked"})
        writeFile(folder / (std::string(stem) + ".fuz"), fuzOf("new lip", "new xwm"));
    ASSERT_EQ(::mkfifo((folder / "pipe.lip").c_str(), 0644), 0);
    writeFile(folder / "locked.xwm", "old");
    ::chmod((folder / "locked.xwm").c_str(), 0444);
    writeFile(folder / "private.lip", "old");
    ::chmod((folder / "private.lip").c_str(), 0600);
    std::filesystem::create_directories(folder / "sub");
    writeFile(folder / "sub" / "real.xwm", "old");
    std::filesystem::create_symlink("sub/real.xwm", folder / "linked.xwm");

    ScriptedUserInterface unpack(folder.path());
    run(IDC_UNPACK_FUZ, unpack);
    ASSERT_EQ(unpack.messages.size(), 1u);
    EXPECT_NE(unpack.messages[0].find("失败 2 个"), std::string::npos) << unpack.messages[0];
    const std::string& unpacked = unpack.details[0];
    EXPECT_NE(lineAbout(unpacked, "pipe.fuz").find("not a regular file"), std::string::npos);
    EXPECT_NE(lineAbout(unpacked, "locked.fuz").find("read-only"), std::string::npos) << unpacked;
    EXPECT_EQ(readFile(folder / "locked.xwm"), "old");
    EXPECT_EQ(readFile(folder / "private.lip"), "new lip");
    // The new bytes came in, but the mode is still 0600, so replacing a private file does not open
    // it to other users.
    EXPECT_EQ(std::filesystem::status(folder / "private.lip").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Writing goes through the link: it is still a link, and the file it points to holds the new
    // audio.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "linked.xwm"));
    EXPECT_EQ(readFile(folder / "sub" / "real.xwm"), "new xwm");

    TempFolder wavFolder;
    writeFile(wavFolder / "pipe.wav", toneWav(1, 22050, 4000));
    ASSERT_EQ(::mkfifo((wavFolder / "pipe.xwm").c_str(), 0644), 0);
    writeFile(wavFolder / "dangling.wav", toneWav(1, 22050, 4000));
    // The link's target lies in a folder that doesn't exist. The encoder has to report that, and
    // the last check of the test makes sure that it did not create the folder.
    std::filesystem::create_symlink("gone/nothing.xwm", wavFolder / "dangling.xwm");
    ScriptedUserInterface encode(wavFolder.path());
    run(IDC_WAV_TO_XWM, encode);
    ASSERT_EQ(encode.messages.size(), 1u);
    EXPECT_NE(encode.messages[0].find("失败 2 个"), std::string::npos) << encode.messages[0];
    const std::string& encoded = encode.details[0];
    EXPECT_NE(lineAbout(encoded, "pipe.wav").find("not a regular file"), std::string::npos);
    EXPECT_NE(lineAbout(encoded, "dangling.wav").find("does not exist"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(wavFolder / "gone"));
}

TEST(ToolPayload, IsTheBuiltToolByteForByteOwnerOnlyAndHidden) {
    TempFolder folder;
    std::error_code error;
    // The result is 1 for a written payload and 0 for an unknown number. It comes beside the error
    // code, so both are looked at.
    ASSERT_EQ(ExtractToolPayload(133, folder / ".fuztool", error), 1);
    EXPECT_FALSE(error);
    EXPECT_EQ(readFile(folder / ".fuztool"), readFile(TEMBRIX_FUZTOOL_PAYLOAD));
    struct stat status {};
    ASSERT_EQ(::stat((folder / ".fuztool").c_str(), &status), 0);
    // The mask leaves the permission bits. 0700 lets the owner write and start the tool and gives
    // nobody else any access.
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // An older file under the same name must be replaced as a whole; the payload written over it
    // has to match byte for byte again.
    writeFile(folder / ".fuztool", "stale");
    ASSERT_EQ(ExtractToolPayload(133, folder / ".fuztool", error), 1);
    EXPECT_EQ(readFile(folder / ".fuztool"), readFile(TEMBRIX_FUZTOOL_PAYLOAD));

    EXPECT_EQ(ExtractToolPayload(999, folder / ".none", error), 0);
    // An unknown number must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / ".none"));
}

TEST(BatchPool, NeverRunsMoreFilesAtOnceThanItHasWorkers) {
    std::atomic<int> running{0}, peak{0};
    ScriptedUserInterface ui;
    PoolResult result;
    ui.runWithProgress("pool", [&](platform::BatchProgress& progress) {
        result = runPool(
            40, 3,
            [&](std::size_t index) {
                const int now = ++running;
                // Raises peak to now unless another worker has already set it as high. When the
                // exchange fails it loads the current peak into seen, and the loop compares again,
                // so no higher value is overwritten by a lower one.
                int seen = peak;
                while (now > seen && !peak.compare_exchange_weak(seen, now)) {
                }
                // Keeps each file busy for a moment, so that the workers overlap and a pool that
                // started too many would be seen.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                --running;
                return index % 7 == 0 ? FileOutcome{"bad"} : FileOutcome{};
            },
            progress);
    });
    EXPECT_LE(peak.load(), 3);
    // done counts the files that were finished, whether they succeeded or not, so it is 40 here
    // although some of them failed.
    EXPECT_EQ(result.done, 40u);
    EXPECT_FALSE(result.cancelled);
    // The indexes divisible by 7 below 40 are 0, 7, 14, 21, 28 and 35, which makes six.
    ASSERT_EQ(result.failures.size(), 6u);
    // Workers finish in no fixed order, but the list must come out by index, so that the details
    // follow the order of the entries.
    EXPECT_TRUE(std::is_sorted(result.failures.begin(), result.failures.end(),
                               [](auto& a, auto& b) { return a.index < b.index; }));
}

}  // namespace
}  // namespace tembrix::batch
