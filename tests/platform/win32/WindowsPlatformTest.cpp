/*
 * Exercises the platform layer against real Windows calls: command lines are parsed back by the
 * system, child programs are run and their output is read, and files, attributes and registry
 * values are set up and inspected. Tests that create files work in a TempFolder, and several end
 * by listing its entries to show what was kept and that no temporary file stayed behind. Text
 * travels as UTF-8 and is widened for system calls, with unpaired surrogates carried as three
 * bytes. Error results convert to false on success, hence the ASSERT_FALSE around calls that must
 * work.
 */
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <algorithm>

#include "FoundPaths.h"
#include "TestFiles.h"
#include "ToolRunner.h"
#include "batch/ToolArguments.h"
#include "platform/AtomicFileWriter.h"
#include "platform/DirectorySearch.h"
#include "platform/FileDeletion.h"
#include "platform/OutputRefusal.h"
#include "platform/ProcessRunner.h"
#include "platform/ReadablePath.h"
#include "platform/ScratchFile.h"
#include "platform/ToolFile.h"
#include "platform/Utf8Path.h"
#include "platform/WholePath.h"
#include "platform/win32/CommandLineText.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/WideText.h"
#include "platform/win32ui/RecycleBinTrash.h"
#include "platform/win32ui/RegistrySettingsStore.h"

namespace tembrix::platform {
namespace {

using testing::pathsOf;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

// A path built directly from a narrow string would be read in the system's code page, which
// garbles the Chinese names used here.
std::filesystem::path utf8Path(const char* text) {
    return pathFromUtf8(text);
}

// For a missing file the result is INVALID_FILE_ATTRIBUTES, which has all bits set, so testing a
// single bit means something only when the file exists.
DWORD attributesOf(const std::filesystem::path& file) {
    return ::GetFileAttributesW(file.c_str());
}

// The system call replaces the whole attribute set, so the present attributes are merged in. A
// failed ASSERT leaves this helper, not the calling test.
void addAttributes(const std::filesystem::path& file, DWORD attributes) {
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), attributesOf(file) | attributes));
}

// Starts at 1 because the first entry is the program's name. The array is one block owned by the
// caller, freed once its strings have been converted.
std::vector<std::string> parsedBack(const std::wstring& line) {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(line.c_str(), &count);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i) result.push_back(narrow(arguments[i]));
    ::LocalFree(arguments);
    return result;
}

TEST(CommandLineText, QuotesWhatTheRuntimeWouldSplitAndReadsBackUnchanged) {
    const struct {
        const char* argument;
        const wchar_t* quoted;
    } cases[] = {
        {"-e", L"-e"},
        {"32000", L"32000"},
        {"C:\\a b\\声音.fuz", L"\"C:\\a b\\声音.fuz\""},
        {"", L"\"\""},
        {"say \"hi\"", L"\"say \\\"hi\\\"\""},
        {"C:\\folder\\", L"\"C:\\folder\\\\\""},
        {"a\\\\\"b", L"\"a\\\\\\\\\\\"b\""},
        {"a\xED\xA0\x80.fuz", L"\"a\xD800.fuz\""},  // an unpaired surrogate, as names may hold
    };
    std::vector<std::string> arguments;
    for (const auto& c : cases) {
        EXPECT_EQ(quotedArgument(widen(c.argument)), c.quoted) << c.argument;
        arguments.push_back(c.argument);
    }
    // Besides the exact text, the joined line must split back into the same arguments, which is
    // what a started program depends on.
    EXPECT_EQ(parsedBack(commandLineText(L"C:\\tools\\x.exe", arguments)), arguments);
}

TEST(CommandLineText, GivesTheToolsTheLineTheBatchDescribes) {
    const batch::ToolArguments pack{{"-c"},
                                    {"D:\\声音 一.fuz", "D:\\声音 一.xwm", "D:\\声音 一.lip"}};
    const std::wstring line = commandLineText(L"C:\\p\\fuztool.exe", pack.argumentList());
    // The program's path is quoted although it holds no blank, while the plain option -c is not;
    // the option comes before the three files.
    EXPECT_EQ(narrow(line),
              "\"C:\\p\\fuztool.exe\" -c \"D:\\声音 一.fuz\" \"D:\\声音 一.xwm\" "
              "\"D:\\声音 一.lip\"");
}

TEST(ProcessRunner, PassesCjkBlanksAndQuotesIntactInTheWorkingDirectory) {
    TempFolder folder;
    const auto workingDirectory = folder.path() / utf8Path("工作 目录.d");
    std::filesystem::create_directory(workingDirectory);
    const std::vector<std::string> arguments{"-e", "声音 一.fuz",      "say \"hi\"", "end\\",
                                             "",   "a\xED\xA0\x80.fuz"};
    const auto echo = testing::builtExecutable("argument_echo");
    const auto result = runProcess(echo, arguments, workingDirectory);
    ASSERT_TRUE(result.started) << result.startError;
    // The child exits with the number of arguments it received, so a split or dropped one changes
    // this value from 6 even before the text is compared.
    EXPECT_EQ(result.exitStatus, 6);
    // The child writes in text mode, so its line ends come as CR LF.
    EXPECT_EQ(result.output, utf8FromPath(workingDirectory) +
                                 "\r\n[-e][声音 一.fuz][say \"hi\"][end\\][][a\xED\xA0\x80.fuz]\r\n"
                                 "to standard error");

    const auto missing = runProcess(folder / "no-such-tool.exe", {}, folder.path());
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.startError.empty());
}

// What the tests' tool runner asks beyond the batch's run: standard error apart, variables of
// its own, and the process's id.
TEST(ProcessRunner, KeepsStandardErrorApartSetsVariablesAndNamesTheProcess) {
    TempFolder folder;
    const auto echo = testing::builtExecutable("argument_echo");
    unsigned long startedId = 0;
    // The child writes its second line end to standard error, not standard output. With the
    // streams apart, the output therefore stops at "[x]" and the error text begins with CR LF.
    const auto apart = runProcess(
        echo, {"x"}, folder.path(),
        {.separateErrorOutput = true, .started = [&](unsigned long id) { startedId = id; }});
    ASSERT_TRUE(apart.started) << apart.startError;
    EXPECT_EQ(apart.output, utf8FromPath(folder.path()) + "\r\n[x]");
    EXPECT_EQ(apart.errorOutput, "\r\nto standard error");
    EXPECT_NE(startedId, 0u);

    wchar_t system[MAX_PATH];
    ASSERT_NE(::GetSystemDirectoryW(system, MAX_PATH), 0u);
    const auto shell = std::filesystem::path(system) / "cmd.exe";
    // The variable is set in lower case and read in upper case, which works because Windows
    // ignores case in environment names.
    const auto variables = runProcess(shell, {"/c", "echo", "%TEMBRIX_PROBE%"}, folder.path(),
                                      {.environment = {{"tembrix_probe", "given"}}});
    ASSERT_TRUE(variables.started) << variables.startError;
    // cmd quotes the echo its own way; the value is what counts.
    EXPECT_NE(variables.output.find("given"), std::string::npos) << variables.output;
}

// A name goes to text and back unchanged, unpaired surrogates and all, and reads with each
// of those written out, from the path or from a tool's message that carries its text.
TEST(Utf8Path, KeepsUnpairedSurrogatesAndWritesThemOutForReading) {
    const struct {
        const wchar_t* name;
        const char* text;
        const char* readable;
    } cases[] = {
        {L"a\xD800.lip", "a\xED\xA0\x80.lip", "a\\uD800.lip"},
        {L"\xDC00", "\xED\xB0\x80", "\\uDC00"},
        {L"end\xDBFF", "end\xED\xAF\xBF", "end\\uDBFF"},
        // A low surrogate before a high one is no pair.
        {L"\xDFFF\xD800", "\xED\xBF\xBF\xED\xA0\x80", "\\uDFFF\\uD800"},
        {L"\xD83D\xDE00 声音", "\xF0\x9F\x98\x80 声音", "\xF0\x9F\x98\x80 声音"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readable);
        const std::filesystem::path name(c.name);
        EXPECT_EQ(utf8FromPath(name), c.text);
        EXPECT_EQ(pathFromUtf8(c.text).native(), name.native());
        EXPECT_EQ(readablePath(name), c.readable);
        EXPECT_EQ(readableText(c.text), c.readable);
    }
    // Bytes that are no text at all still read as bytes, a cut-off surrogate too.
    EXPECT_EQ(readableText("\xFF\xED\xA0"), "\\xFF\\xED\\xA0");
}

// Past 259 characters a path goes to the wide calls in its whole "\\?\" form, cleaned up as the
// system would have cleaned it; up to 259 it stays as given.
TEST(LongPath, PathsPastTheOldLimitTakeTheWholeForm) {
    // 130 + 1 + 130 = 261 characters, so any prefix in the table takes the path past 259. The
    // fourth case reaches the same result from forward slashes: "/./" collapses and "x/.." cancels
    // out, because the system does no such cleaning on a path in the whole form.
    const std::wstring deep = std::wstring(130, L'a') + L"\\" + std::wstring(130, L'b');
    const struct {
        std::wstring given;
        std::wstring expected;
    } cases[] = {
        {L"C:\\short\\name.fuz", L"C:\\short\\name.fuz"},
        {L"C:\\" + std::wstring(256, L'n'), L"C:\\" + std::wstring(256, L'n')},  // 259 in all
        {L"C:\\" + deep, L"\\\\?\\C:\\" + deep},
        {L"C:/" + std::wstring(130, L'a') + L"/./x/../" + std::wstring(130, L'b'),
         L"\\\\?\\C:\\" + deep},
        {L"\\\\server\\share\\" + deep, L"\\\\?\\UNC\\server\\share\\" + deep},
        {L"\\\\?\\C:\\" + deep, L"\\\\?\\C:\\" + deep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(readablePath(c.given));
        EXPECT_EQ(systemPath(c.given), c.expected);
    }
    // 281 characters without a drive. The whole form cannot be relative, so the result must be
    // made absolute first; the test checks only its start and end, since the middle depends on the
    // working directory.
    const std::filesystem::path relative =
        std::wstring(140, L'r') + L"\\" + std::wstring(140, L's');
    const std::wstring whole = systemPath(relative);
    EXPECT_TRUE(whole.starts_with(L"\\\\?\\")) << readablePath(whole);
    EXPECT_TRUE(whole.ends_with(L"\\" + relative.native())) << readablePath(whole);
}

// A path given in the "\\?\" form comes back in the ordinary one, which names the same file;
// the standard library's own absolute() made "\\?\Z:\x" into "Z:\?\Z:\x", a folder that is
// not there.
TEST(WholePath, TakesTheWholeFormAsTheSameFileInTheOrdinaryOne) {
    // At 303 characters, it shows that even a path past the old limit comes back in the ordinary
    // form.
    const std::wstring deep = L"语音" + std::wstring(150, L'a') + L"\\" + std::wstring(150, L'b');
    const struct {
        std::wstring given;
        std::wstring expected;
    } cases[] = {
        {L"\\\\?\\Z:\\tmp\\" + deep, L"Z:\\tmp\\" + deep},
        {L"\\\\?\\c:\\voices", L"c:\\voices"},
        {L"\\\\?\\UNC\\server\\share\\" + deep, L"\\\\server\\share\\" + deep},
        {L"Z:\\tmp\\" + deep, L"Z:\\tmp\\" + deep},
        // Only the whole form reaches these names or devices as they are.
        {L"\\\\?\\C:\\line.\\a.wav", L"\\\\?\\C:\\line.\\a.wav"},
        {L"\\\\?\\C:\\voices \\a.wav", L"\\\\?\\C:\\voices \\a.wav"},
        {L"\\\\?\\Volume{1234}\\voices", L"\\\\?\\Volume{1234}\\voices"},
        {L"\\\\.\\pipe\\voices", L"\\\\.\\pipe\\voices"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(readablePath(c.given));
        std::error_code error;
        EXPECT_EQ(wholePath(c.given, error).native(), c.expected);
        EXPECT_FALSE(error);
    }
    std::error_code error;
    // A relative path is resolved against the working directory.
    EXPECT_EQ(wholePath(L"voices", error), std::filesystem::current_path() / L"voices");
}

TEST(DirectorySearch, FindsLongNamesInAnyCaseWithHiddenAndReadOnlyEntries) {
    TempFolder folder;
    for (const char* name : {"声音.fuz", "B.FUZ", "hidden.fuz", "locked.Fuz", "d.fuzz", "e.lip"})
        writeFile(folder / utf8Path(name), "x");
    addAttributes(folder / "hidden.fuz", FILE_ATTRIBUTE_HIDDEN);
    addAttributes(folder / "locked.Fuz", FILE_ATTRIBUTE_READONLY);
    // A folder whose name matches is expected among the results, so callers must tell folders from
    // files themselves. The name d.fuzz is not, since the whole extension has to match.
    std::filesystem::create_directory(folder / "old.fuz");

    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : pathsOf(findEntriesWithExtension(folder.path(), {".fuz"}, error))) {
        EXPECT_EQ(entry.parent_path(), folder.path());
        names.push_back(utf8FromPath(entry.filename()));
    }
    EXPECT_FALSE(error);
    // The search promises no order here, so the names are sorted by bytes: capitals first, the
    // Chinese name last.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"B.FUZ", "hidden.fuz", "locked.Fuz", "old.fuz",
                                               "声音.fuz"}));

    findEntriesWithExtension(folder / "missing", {".fuz"}, error);
    EXPECT_TRUE(error);
}

// Extensions match as Windows' own lower case folds the names, in any case and after letters of
// other scripts, while a full-width letter only looks like its ASCII one.
TEST(DirectorySearch, ExtensionsMatchAsWindowsFoldsTheNames) {
    struct Case {
        const char* name;
        const char* extension;
        bool found;
    };
    const Case cases[] = {
        {"Line.WAV", ".wav", true},
        {"ÄPFEL.LIP", ".lip", true},
        {"line.\uFF37AV", ".wav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case makes the count depend on that one name.
        TempFolder folder;
        writeFile(folder / utf8Path(c.name), "x");
        std::error_code error;
        EXPECT_EQ(findEntriesWithExtension(folder.path(), {c.extension}, error).size(),
                  c.found ? 1u : 0u);
        EXPECT_FALSE(error);
    }
}

TEST(DirectorySearch, SearchesATreeFolderFirstAndDepthFirst) {
    TempFolder folder;
    std::filesystem::create_directories(folder / utf8Path("子 文件夹/深.d"));
    std::filesystem::create_directory(folder / "other");
    for (const char* name :
         {"top.lip", "子 文件夹/中.LIP", "子 文件夹/深.d/底.lip", "other/o.lip", "other/o.wav"})
        writeFile(folder / utf8Path(name), "x");

    std::error_code error;
    // Starts with one entry on purpose: the list is empty afterwards only if the search clears
    // what the caller passed in.
    std::vector<UnreadableFolder> unreadable(1);
    std::vector<std::string> found;
    // Paths are compared relative to the root and with forward slashes, so the expected names need
    // no backslashes.
    for (const auto& entry : pathsOf(findEntriesInTree(folder.path(), {".lip"}, error, unreadable)))
        found.push_back(utf8FromPath(entry.lexically_relative(folder.path()).generic_u8string()));
    EXPECT_FALSE(error);
    EXPECT_TRUE(unreadable.empty());
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0], "top.lip");
    // Each sub-folder's entries come before those of the sub-folders below it.
    const auto at = [&](const char* name) {
        // A name that is absent gives found.size(), which is 4 here; that is why a position below
        // 4 proves "other/o.lip" was found. The order of the two sibling folders is left open.
        return std::find(found.begin(), found.end(), name) - found.begin();
    };
    EXPECT_LT(at("子 文件夹/中.LIP"), at("子 文件夹/深.d/底.lip"));
    EXPECT_LT(at("other/o.lip"), 4);

    // A root that cannot be opened is reported through the error, not listed as an unreadable
    // folder.
    findEntriesInTree(folder / "missing", {".lip"}, error, unreadable);
    EXPECT_TRUE(error);
    EXPECT_TRUE(unreadable.empty());
}

// The scratch file holds what is written until it is copied out, and is gone once closed; the
// second piece goes past what stays in memory, into the file.
TEST(ScratchFile, CopiesEverythingWrittenAndLeavesNothingBehind) {
    TempFolder folder;
    const auto output = folder / utf8Path("输出.xwm");
    // The length is given so that the closing null byte counts: 4 letters, CR, LF and the null
    // make 7. Without it the string would end before the null.
    const std::string first("head\r\n\0", 7);
    // Filled with Ctrl-Z, which text-mode reading on Windows takes as the end of the file; a file
    // opened in the wrong mode would come back short.
    const std::string second(ScratchFile::kHeldInMemory + 100000, '\x1a');
    {
        ScratchFile scratch(folder.path());
        ASSERT_FALSE(scratch.write(first.data(), first.size()));
        ASSERT_FALSE(scratch.write(second.data(), second.size()));
        EXPECT_EQ(scratch.size(), first.size() + second.size());
        // The copy goes into the writer, and the target gets its content through commit(). Both
        // objects are destroyed at the closing brace, before the folder is listed.
        AtomicFileWriter writer(output);
        ASSERT_FALSE(writer.open());
        ASSERT_FALSE(scratch.copyTo(writer));
        ASSERT_FALSE(writer.commit());
    }
    EXPECT_EQ(readFile(output), first + second);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"输出.xwm"});
}

TEST(RegistrySettingsStore, KeepsTextValuesAndKnowsMissingOnes) {
    RegistrySettingsStore settings;
    // The process id keeps runs at the same time from sharing a value; the value is deleted at the
    // end because the registry outlasts the test.
    const std::string key = "test-" + std::to_string(::GetCurrentProcessId());
    EXPECT_EQ(settings.value(key), std::nullopt);
    for (const std::string value : {"D:\\游戏 声音\\", "", "160000"}) {
        settings.setValue(key, value);
        // A new store reads each value, so it has to come from the registry.
        EXPECT_EQ(RegistrySettingsStore().value(key), value);
    }
    ::RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Tembrix", widen(key).c_str());
}

// Only what the delete commands would remove may go to the Recycle Bin.
TEST(RecycleBinTrash, KeepsFoldersAndReadOnlyFiles) {
    TempFolder folder;
    writeFile(folder / "locked.lip", "x");
    addAttributes(folder / "locked.lip", FILE_ATTRIBUTE_READONLY);
    std::filesystem::create_directory(folder / "old.lip");
    RecycleBinTrash trash;
    // moveToTrash returns a message, which is empty on success, so a non-empty one here means the
    // entry was refused.
    EXPECT_FALSE(trash.moveToTrash(folder / "locked.lip").empty());
    EXPECT_FALSE(trash.moveToTrash(folder / "old.lip").empty());
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"locked.lip", "old.lip"}));
}

TEST(FileDeletion, KeepsFoldersAndReadOnlyFilesAndDeletesHiddenOnes) {
    TempFolder folder;
    for (const char* name : {"声音.wav", "hidden.wav", "locked.wav"})
        writeFile(folder / utf8Path(name), "x");
    addAttributes(folder / "hidden.wav", FILE_ATTRIBUTE_HIDDEN);
    addAttributes(folder / "locked.wav", FILE_ATTRIBUTE_READONLY);
    std::filesystem::create_directory(folder / "old.wav");

    EXPECT_FALSE(deleteEntry(folder / utf8Path("声音.wav")));
    EXPECT_FALSE(deleteEntry(folder / "hidden.wav"));
    // Each refusal has its own error code, so a caller can tell a read-only file from a folder or
    // from a file already gone.
    EXPECT_EQ(deleteEntry(folder / "locked.wav"), std::errc::permission_denied);
    EXPECT_EQ(deleteEntry(folder / "old.wav"), std::errc::is_a_directory);
    EXPECT_EQ(deleteEntry(folder / "gone.wav"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"locked.wav", "old.wav"}));
}

TEST(AtomicFileWriter, ReplacesAnExistingFileInBinaryAndLeavesNoTemporary) {
    TempFolder folder;
    const auto target = folder / utf8Path("输出 文件.lip");
    // At 29 characters the old content is longer than the 17 new bytes, so writing over it in
    // place would leave a visible tail.
    writeFile(target, "an earlier and longer content");
    // Holds a lone LF, a CR LF, Ctrl-Z and a null, which text mode or null-terminated handling
    // would alter or cut; the explicit length keeps the null and the rest.
    const std::string bytes("line\nbreak\r\n\x1a\0end", 17);
    AtomicFileWriter writer(target);
    ASSERT_FALSE(writer.open());
    ASSERT_FALSE(writer.write(bytes.data(), bytes.size()));
    ASSERT_FALSE(writer.commit());
    EXPECT_EQ(readFile(target), bytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{utf8FromPath(target.filename())});
}

TEST(ToolFile, IsAnExecutableNameAndHiddenByItsAttribute) {
    TempFolder folder;
    // A leading dot does not hide a file on Windows, so the attribute must be set as well; the
    // suffix is what gives the name its .exe extension.
    const auto tool = folder / (".fuztool-1-1" + std::string(executableSuffix()));
    EXPECT_EQ(tool.extension(), ".exe");
    writeFile(tool, "MZ");
    ASSERT_FALSE(hideToolFile(tool));
    EXPECT_TRUE(attributesOf(tool) & FILE_ATTRIBUTE_HIDDEN);
}

TEST(AtomicFileWriter, RefusesAReadOnlyTargetAndKeepsIt) {
    TempFolder folder;
    writeFile(folder / "locked.wav", "kept");
    addAttributes(folder / "locked.wav", FILE_ATTRIBUTE_READONLY);
    AtomicFileWriter writer(folder / "locked.wav");
    // The refusal comes from open(), before any content is written, and the listing below shows
    // that it leaves no temporary file.
    EXPECT_EQ(writer.open(), OutputRefusal::ReadOnly);
    EXPECT_EQ(readFile(folder / "locked.wav"), "kept");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"locked.wav"});
}

}  // namespace
}  // namespace tembrix::platform
