#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "DeepTree.h"
#include "FoundPaths.h"
#include "TestFiles.h"
#include "platform/DirectorySearch.h"
#include "platform/DroppedPath.h"
#include "platform/FileDeletion.h"
#include "platform/PrivateDirectory.h"
#include "platform/ProcessIdentity.h"
#include "platform/ProcessRunner.h"
#include "platform/ReadablePath.h"
#include "platform/RemovalOnSignal.h"
#include "platform/ScratchFile.h"
#include "platform/TemporaryName.h"

namespace tembrix::platform {
namespace {

using testing::endedProcessId;
using testing::makeDeepTree;
using testing::pathsOf;
using testing::removeDeepTree;
using testing::TempFolder;
using testing::writeFile;

std::vector<std::string> names(const FoundFiles& found) {
    std::vector<std::string> result;
    for (const auto& path : pathsOf(found)) result.push_back(path.filename().string());
    std::sort(result.begin(), result.end());
    return result;
}

TEST(DirectorySearch, MatchesTheExtensionInAnyCaseIncludingHiddenEntriesAndFolders) {
    TempFolder folder;
    for (const char* name : {"a.fuz", "B.FUZ", "c.Fuz", ".hidden.fuz", "d.fuzz", "e.lip", "fuz"})
        writeFile(folder / name, "x");
    std::filesystem::create_directories(folder / "old.fuz");
    std::filesystem::create_directories(folder / "sub");
    writeFile(folder / "sub" / "deep.fuz", "x");

    std::error_code error;
    const auto found = findEntriesWithExtension(folder.path(), {".fuz"}, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(names(found),
              (std::vector<std::string>{".hidden.fuz", "B.FUZ", "a.fuz", "c.Fuz", "old.fuz"}));
    EXPECT_EQ(found.path(0).parent_path(), folder.path());
}

// Extensions match as the names fold, not by an ASCII table: letters of other scripts that fold
// to an extension's letters match it, and those that only look alike do not.
TEST(DirectorySearch, ExtensionsMatchInAnyCaseAsUnicodeFoldsIt) {
    struct Case {
        const char* name;
        const char* extension;
        bool found;
    };
    const Case cases[] = {
        {"Line.WAV", ".wav", true},        {"line.Fuz", ".fuz", true}, {"ÄPFEL.LIP", ".lip", true},
        {"line.OPU\u017F", ".opus", true},  // the long s folds to s
        {"line.\u212AEY", ".key", true},    // the Kelvin sign folds to k
        {"line.\uFF37AV", ".wav", false},   // a full-width W folds to itself
        {"line.wavx", ".wav", false},      {"linewa", ".wav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        writeFile(folder / c.name, "x");
        std::error_code error;
        const auto found = findEntriesWithExtension(folder.path(), {c.extension}, error);
        EXPECT_FALSE(error);
        EXPECT_EQ(found.size(), c.found ? 1u : 0u);
    }
}

TEST(DirectorySearch, TreeSearchVisitsEachRealFolderOnceAndFollowsNoLinks) {
    TempFolder folder, outside;
    writeFile(folder / "a.lip", "x");
    std::filesystem::create_directories(folder / "s1" / "s2");
    writeFile(folder / "s1" / "b.LIP", "x");
    writeFile(folder / "s1" / "s2" / "c.lip", "x");
    writeFile(outside / "d.lip", "x");
    std::filesystem::create_directory_symlink(folder.path(), folder / "s1" / "back.lip");
    std::filesystem::create_directory_symlink(outside.path(), folder / "out");

    std::error_code error;
    std::vector<UnreadableFolder> unreadable;
    const auto found = findEntriesInTree(folder.path(), {".lip"}, error, unreadable);
    EXPECT_FALSE(error);
    EXPECT_TRUE(unreadable.empty());
    std::vector<std::string> relative;
    for (const auto& entry : pathsOf(found))
        relative.push_back(entry.lexically_relative(folder.path()));
    // The folder's own entries first; a link whose name matches is an entry, never a folder.
    EXPECT_EQ(relative.front(), "a.lip");
    std::sort(relative.begin(), relative.end());
    EXPECT_EQ(relative,
              (std::vector<std::string>{"a.lip", "s1/b.LIP", "s1/back.lip", "s1/s2/c.lip"}));
}

// Whatever order the directory yields them in, a folder's entries come by name, and so do the
// sub-folders after them, as a person reading the folder expects the run to go.
TEST(DirectorySearch, TreeSearchGoesThroughEachFolderByName) {
    TempFolder folder;
    for (const char* sub : {"b", "a"}) std::filesystem::create_directory(folder / sub);
    for (const char* name : {"b/2.wav", "line_07.wav", "a/9.wav", "line_10.wav", "b/1.wav",
                             "line_02.wav", "Line_99.wav", "a/8.wav", "line_01.wav"})
        writeFile(folder / name, "x");

    std::error_code error;
    std::vector<UnreadableFolder> unreadable;
    std::vector<std::string> relative;
    for (const auto& entry : pathsOf(findEntriesInTree(folder.path(), {".wav"}, error, unreadable)))
        relative.push_back(entry.lexically_relative(folder.path()));
    EXPECT_EQ(relative, (std::vector<std::string>{"Line_99.wav", "line_01.wav", "line_02.wav",
                                                  "line_07.wav", "line_10.wav", "a/8.wav",
                                                  "a/9.wav", "b/1.wav", "b/2.wav"}));
}

// A folder that cannot be read is one failure: too deep for a path, or (where the test is
// not run by root, who reads any folder) without permission.
TEST(DirectorySearch, AnUnreadableSubfolderIsListedAndTheSearchGoesOn) {
    TempFolder folder;
    writeFile(folder / "a.lip", "x");
    std::filesystem::create_directories(folder / "closed");
    writeFile(folder / "closed" / "c.lip", "x");
    ::chmod((folder / "closed").c_str(), 0);
    makeDeepTree(folder.path(), 1500, "d.lip");
    writeFile(folder / "z.lip", "x");

    std::error_code error;
    std::vector<UnreadableFolder> unreadable;
    const auto found = findEntriesInTree(folder.path(), {".lip"}, error, unreadable);
    EXPECT_FALSE(error);
    const bool root = ::geteuid() == 0;  // root reads any folder
    std::vector<std::string> expected = {"a.lip", "c.lip", "d.lip", "z.lip"};
    if (!root) expected.erase(expected.begin() + 1);
    EXPECT_EQ(names(found), expected);
    EXPECT_EQ(unreadable.size(), root ? 1u : 2u);
    EXPECT_EQ(std::count_if(unreadable.begin(), unreadable.end(),
                            [](const UnreadableFolder& failure) {
                                return failure.error == std::errc::filename_too_long;
                            }),
              1);
    removeDeepTree(folder.path());
}

TEST(ReadablePath, ShowsValidUtf8AsItIsAndEveryOtherByteEscaped) {
    // Valid sequences stay as they are, and a broken one is escaped byte by byte. E5 A3 lacks its
    // third byte, so both bytes are shown as escapes while the ".lip" after them stays. A newline
    // is valid UTF-8 and is therefore kept.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xFF.lip", "a\\xFF.lip"},
        {"a\xEF\xBF\xBD.lip", "a\xEF\xBF\xBD.lip"},    // U+FFFD itself is valid
        {"\xE5\xA3\xB0.lip", "\xE5\xA3\xB0.lip"},      // a Chinese character
        {"\xE5\xA3.lip", "\\xE5\\xA3.lip"},            // cut short
        {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong slash
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
        {"new\nline", "new\nline"},
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(readablePath(bytes), shown) << bytes;
        EXPECT_EQ(readableText(bytes), shown) << bytes;
    }
}

TEST(DroppedPath, AFileStandsForItsFolderAndAFolderForItself) {
    TempFolder folder;
    writeFile(folder / "a.fuz", "x");
    EXPECT_EQ(folderOfDroppedPath(folder / "a.fuz"), folder.path());
    EXPECT_EQ(folderOfDroppedPath(folder.path()), folder.path());
    // A path that does not exist gives an empty path, not the folder it would have been in.
    EXPECT_EQ(folderOfDroppedPath(folder / "missing.fuz"), std::filesystem::path());
}

TEST(DirectorySearch, AMissingFolderIsAnError) {
    std::error_code error;
    EXPECT_TRUE(findEntriesWithExtension("/nonexistent/folder", {".fuz"}, error).empty());
    EXPECT_TRUE(error);
}

TEST(FileDeletion, KeepsFoldersAndReadOnlyFilesAndUnlinksTheRest) {
    TempFolder folder;
    writeFile(folder / "plain.wav", "x");
    writeFile(folder / ".hidden.wav", "x");
    writeFile(folder / "locked.wav", "x");
    // On POSIX systems unlinking depends on the rights to the folder, not to the file, so a plain
    // unlink would remove this one. The deletion has to look at the file's own bits.
    std::filesystem::permissions(folder / "locked.wav", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read);
    // Left empty on purpose: std::filesystem::remove would delete an empty folder, while
    // deleteEntry must refuse it.
    std::filesystem::create_directories(folder / "empty.wav");

    EXPECT_FALSE(deleteEntry(folder / "plain.wav"));
    EXPECT_FALSE(deleteEntry(folder / ".hidden.wav"));
    EXPECT_TRUE(deleteEntry(folder / "locked.wav"));
    EXPECT_TRUE(deleteEntry(folder / "empty.wav"));
    // A file that is already gone counts as an error, not as success.
    EXPECT_TRUE(deleteEntry(folder / "gone.wav"));

    EXPECT_FALSE(std::filesystem::exists(folder / "plain.wav"));
    EXPECT_FALSE(std::filesystem::exists(folder / ".hidden.wav"));
    EXPECT_TRUE(std::filesystem::exists(folder / "locked.wav"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "empty.wav"));
}

// What is written comes back whole and in order whether it stayed in memory, filled it
// exactly or went on into the file, and nothing is left beside the output.
TEST(ScratchFile, CopiesEverythingWrittenAcrossMemoryAndFile) {
    const std::size_t held = ScratchFile::kHeldInMemory;
    const struct {
        const char* name;
        std::size_t first;
        std::size_t second;
    } cases[] = {
        {"InMemory", 7, 100},
        {"FillingTheMemory", held - 7, 7},
        {"PastTheMemoryInOnePiece", 7, held},
        {"PastTheMemoryAfterFillingIt", held, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::string bytes(c.first + c.second, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
        {
            ScratchFile scratch(folder.path());
            ASSERT_FALSE(scratch.write(bytes.data(), c.first));
            ASSERT_FALSE(scratch.write(bytes.data() + c.first, c.second));
            EXPECT_EQ(scratch.size(), bytes.size());
            AtomicFileWriter writer(folder / "out.xwm");
            ASSERT_FALSE(writer.open());
            ASSERT_FALSE(scratch.copyTo(writer));
            ASSERT_FALSE(writer.commit());
        }
        EXPECT_EQ(testing::readFile(folder / "out.xwm"), bytes);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.xwm"});
    }
}

// The file is made only once memory is full, and a folder it cannot be made in fails that write.
TEST(ScratchFile, AFileThatCannotBeMadeFailsTheWriteThatNeedsIt) {
    ScratchFile scratch("/nonexistent/folder");
    const std::string bytes(ScratchFile::kHeldInMemory, 'x');
    EXPECT_FALSE(scratch.write(bytes.data(), bytes.size()));
    EXPECT_EQ(scratch.write("y", 1), std::errc::no_such_file_or_directory);
    EXPECT_EQ(scratch.size(), bytes.size());
}

// A temporary's name says which process made it, so that a later run removes only what a dead
// process left; names of other shapes, a person's own among them, belong to no process.
TEST(TemporaryName, SaysWhichProcessMadeIt) {
    const auto made = temporaryPathFor("/voice/.line.xwm.tembrix-7-abcdefgh.tmp");
    EXPECT_EQ(temporaryOwner(made.filename()), currentProcessId()) << made;
    EXPECT_EQ(made.parent_path(), "/voice");
    const std::string longest(255, 'n');
    EXPECT_EQ(temporaryPathFor("/voice/" + longest).filename().string().size(), 255u);
    EXPECT_EQ(temporaryOwner(temporaryPathFor("/voice/" + longest)), currentProcessId());
    const struct {
        const char* name;
        std::optional<unsigned long> owner;
    } cases[] = {
        {".a.xwm.tembrix-4321-0a1b2c3d.tmp", 4321},
        {".a.xwm.tmp-0a1b2c3d", std::nullopt},               // an older run's: no owner named
        {"a.xwm.tembrix-4321-0a1b2c3d.tmp", std::nullopt},   // not hidden
        {".a.xwm.tembrix-4321-0a1b2c3.tmp", std::nullopt},   // random part too short
        {".a.xwm.tembrix-43x1-0a1b2c3d.tmp", std::nullopt},  // no id
        {".a.xwm.tembrix--0a1b2c3d.tmp", std::nullopt},
        {".a.xwm.tembrix-4321-0A1B2C3D.tmp", std::nullopt},
        {".tembrix-4321-0a1b2c3d.tmp", std::nullopt},  // no name before the mark
        {".notes.tembrix-4321-0a1b2c3d.txt", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(temporaryOwner(c.name), c.owner);
    }
}

TEST(ProcessRunner, PassesArgumentsIntactWithoutAShell) {
    TempFolder folder;
    // printf repeats its format until the arguments run out, so each of the six shows up in its
    // own brackets. A shell would split, run or expand several of them.
    const auto result = runProcess(
        "/usr/bin/printf", {"[%s]", "a b", "\"q\"", "$(touch pwned)", "`id`", "line\nbreak", "*"},
        folder.path());
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, "[a b][\"q\"][$(touch pwned)][`id`][line\nbreak][*]");
    // A shell would have run the touch and left this file in the working directory.
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(ProcessRunner, ReportsWorkingDirectoryExitStatusAndFailedStarts) {
    TempFolder folder;
    const auto pwd = runProcess("/bin/sh", {"-c", "pwd; echo oops >&2; exit 3"}, folder.path());
    EXPECT_EQ(pwd.exitStatus, 3);
    // The output holds standard error as well as standard output, here in the order they were
    // written.
    EXPECT_EQ(pwd.output, folder.path().string() + "\noops\n");

    const auto missing = runProcess(folder / "no-such-tool", {}, folder.path());
    // A program that cannot be started is reported through these two fields, so callers should
    // look at "started" before they use the exit status.
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.startError.empty());
}

// What the tests and other callers may ask beyond the batch's run: standard error apart,
// variables of their own, a bound on memory, the process's id, and a larger or smaller cut.
TEST(ProcessRunner, OptionsSeparateErrorSetVariablesBoundMemoryAndNameTheProcess) {
    TempFolder folder;
    unsigned long startedId = 0;
    const ProcessOptions options{
        .separateErrorOutput = true,
        .environment = {{"TEMBRIX_PROBE", "given"}, {"HOME", "/nowhere"}},
        .addressSpaceLimit = std::uint64_t{768} << 20,
        .started = [&](unsigned long id) { startedId = processIsRunning(id) ? id : 0; },
    };
    const auto result =
        runProcess("/bin/sh", {"-c", "echo $TEMBRIX_PROBE $HOME; echo $(ulimit -v) $$ >&2"},
                   folder.path(), options);
    ASSERT_TRUE(result.started) << result.startError;
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, "given /nowhere\n");
    EXPECT_EQ(result.errorOutput, "786432 " + std::to_string(startedId) + "\n");

    const auto cut = runProcess("/bin/sh", {"-c", "printf 1234567890; printf abcdefghij >&2"},
                                folder.path(), {.separateErrorOutput = true, .outputLimit = 6});
    EXPECT_EQ(cut.output + cut.errorOutput, "123456abcdef");

    const auto missing = runProcess(folder / "no-such-tool", {}, folder.path(),
                                    {.addressSpaceLimit = std::uint64_t{768} << 20});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.startError.empty());
}

// A terminal's Ctrl-C goes to this program's process group: a child of its own group is out of
// its reach. A console program ignores SIGPIPE to see its failed writes; its tools must still
// end on a reader that went away, as any program does. Both ways of starting a child.
TEST(ProcessRunner, AChildLeadsAGroupOfItsOwnWithSigpipeAtItsDefault) {
    TempFolder folder;
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    struct sigaction before {};
    ::sigaction(SIGPIPE, &ignored, &before);
    const struct {
        const char* name;
        ProcessOptions options;
    } cases[] = {
        {"spawned", {}},
        {"forked under a memory bound", {.addressSpaceLimit = std::uint64_t{768} << 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fifth field of stat is the process group; bit 13 of SigIgn is SIGPIPE.
        const auto result = runProcess(
            "/bin/sh", {"-c", "echo $$; cut -d' ' -f5 /proc/$$/stat; grep SigIgn /proc/$$/status"},
            folder.path(), c.options);
        ASSERT_EQ(result.exitStatus, 0) << result.output;
        std::istringstream lines(result.output);
        std::string id;
        std::string group;
        std::string ignoredMask;
        lines >> id >> group >> ignoredMask >> ignoredMask;
        EXPECT_EQ(group, id);
        EXPECT_NE(group, std::to_string(::getpgrp()));
        EXPECT_EQ(std::stoull(ignoredMask, nullptr, 16) & (1ull << (SIGPIPE - 1)), 0u)
            << result.output;
    }
    ::sigaction(SIGPIPE, &before, nullptr);
}

// Whether the process has ended: gone, or a zombie that nobody has reaped yet.
bool processEnded(const std::string& id) {
    std::ifstream stat("/proc/" + id + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    const auto state = text.rfind(") ");
    return state != std::string::npos && text.compare(state + 2, 1, "Z") == 0;
}

// Out of the terminal's reach, a child would outlive a program ended by a signal: the
// program kills it first, whichever of the signals it can catch ends it. The program is a
// forked copy of this test, ended while its child runs.
TEST(ProcessRunner, AChildIsKilledWhenASignalEndsThisProcess) {
    for (const int signalNumber : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        SCOPED_TRACE(signalNumber);
        TempFolder folder;
        int report[2];
        ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
        const pid_t program = ::fork();
        if (program == 0) {
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            const ProcessOptions options{.started = [&](unsigned long id) {
                const auto child = static_cast<pid_t>(id);
                if (::write(report[1], &child, sizeof child) == sizeof child) ::raise(signalNumber);
            }};
            runProcess("/bin/sleep", {"30"}, folder.path(), options);
            ::_exit(1);
        }
        ::close(report[1]);
        pid_t child = 0;
        const auto got = ::read(report[0], &child, sizeof child);
        ::close(report[0]);
        int status = 0;
        ::waitpid(program, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << status;
        ASSERT_EQ(got, static_cast<ssize_t>(sizeof child));
        const std::string id = std::to_string(child);
        for (int wait = 0; wait < 500 && !processEnded(id); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(processEnded(id)) << id;
    }
}

// A process that goes on after being asked to stop is ended anyway: politely where it listens,
// by force where it ignores the request.
TEST(ProcessRunner, AStopRequestEndsTheProcessEvenOneThatIgnoresTermination) {
    // exec puts sleep in the shell's place, so a signal reaches sleep itself. An ignored signal
    // stays ignored across exec, which makes the second and third scripts deaf to TERM and leaves
    // force as the way to end them.
    const struct {
        const char* script;
        int checksBeforeStop;
        bool stopped;
    } cases[] = {
        {"exec sleep 600", 2, true},
        {"trap '' TERM; exec sleep 600", 2, true},
        {"trap '' TERM; echo early; exec sleep 600", 0, true},
        {"echo finished", 1000000, false},
    };
    TempFolder folder;
    for (const auto& run : cases) {
        std::atomic<int> checks{0};
        // The callback asks for a stop once it has been called more often than the limit: with 2
        // on the third call, with 0 on the first. The limit of a million lets the echo finish by
        // itself.
        const auto result = runProcess("/bin/sh", {"-c", run.script}, folder.path(),
                                       [&] { return ++checks > run.checksBeforeStop; });
        EXPECT_TRUE(result.started) << run.script;
        EXPECT_EQ(result.stopped, run.stopped) << run.script;
        if (!run.stopped) {
            EXPECT_EQ(result.output, "finished\n");
        }
    }
}

TEST(PrivateDirectory, StaleOnesOfEndedProcessesGoAndAllOthersStay) {
    TempFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    std::error_code error;
    const auto own = createPrivateDirectory(error);
    ASSERT_FALSE(error);
    EXPECT_EQ(own.parent_path(), runtime.path());
    // The id of a process that has already ended, which makes a directory named after it stale.
    const std::string ended = std::to_string(endedProcessId());
    std::filesystem::create_directories(runtime / ("tembrix-" + ended + "-abcdef"));
    // The stale directory is not empty, so removing it has to include its content.
    writeFile(runtime / ("tembrix-" + ended + "-abcdef") / (".xwmaconv-" + ended + "-1"), "tool");
    std::filesystem::create_directories(runtime / "tembrix-1-abcdef");  // init never ends
    // The ending here is not six characters long like "abcdef", so the name does not count as a
    // private directory even though its process has ended.
    std::filesystem::create_directories(runtime / ("tembrix-" + ended + "-long-name"));
    std::filesystem::create_directories(runtime / "tembrix-other");
    writeFile(runtime / ("tembrix-" + ended + "-zzzzzz"), "not a directory");

    removeStalePrivateDirectories();
    ::unsetenv("XDG_RUNTIME_DIR");
    // Of all the entries, just the directory with the ended id and the six-character ending is
    // missing. The test's own one stays because this process is still running.
    std::vector<std::string> expected = {own.filename().string(), "tembrix-" + ended + "-long-name",
                                         "tembrix-" + ended + "-zzzzzz", "tembrix-1-abcdef",
                                         "tembrix-other"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(runtime.entries(), expected);
    EXPECT_TRUE(processIsRunning(currentProcessId()));
    EXPECT_FALSE(processIsRunning(std::stoul(ended)));
}

// Each signal that ends a process by default still ends it, after the file and its folder
// are gone.
TEST(RemovalOnSignalDeathTest, RemovesTheFileAndItsFolderThenEndsBySameSignal) {
    for (const int signalNumber : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        // A new folder for each signal, since the round before has removed its files.
        TempFolder folder;
        std::filesystem::create_directories(folder / "private");
        writeFile(folder / "private" / ".tool", "tool");
        writeFile(folder / ".other", "kept");
        // EXPECT_EXIT runs the block in a child process, so the signal ends that child while the
        // test goes on and can look at the folder. The removal object is still alive when the
        // signal is raised.
        EXPECT_EXIT(
            {
                RemovalOnSignal removal(folder / "private" / ".tool", folder / "private");
                ::raise(signalNumber);
            },
            ::testing::KilledBySignal(signalNumber), "")
            << signalNumber;
        // The neighbouring file must survive: the clean-up takes the two paths it was given and
        // nothing beside them.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{".other"}) << signalNumber;
    }
}

}  // namespace
}  // namespace tembrix::platform
