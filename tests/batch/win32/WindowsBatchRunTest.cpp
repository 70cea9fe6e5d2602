#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <thread>

#include "ScriptedUserInterface.h"
#include "TestFiles.h"
#include "ToolRunner.h"
#include "batch/KindsOfWork.h"
#include "batch/RunFolderBatch.h"
#include "batch/UserChoices.h"
#include "platform/FolderListing.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ProcessRunner.h"
#include "platform/ReadablePath.h"
#include "platform/Utf8Path.h"
#include "platform/win32/LongPath.h"
#include "platform/win32ui/RecycleBinTrash.h"

namespace tembrix::batch {
namespace {

using platform::pathFromUtf8;
using platform::readablePath;
using platform::utf8FromPath;
using testing::fuzOf;
using testing::readFile;
using testing::ScriptedUserInterface;
using testing::TempFolder;
using testing::writeFile;

class WindowsBatchRunTest : public ::testing::Test {
  protected:
    void run(std::uint16_t button, ScriptedUserInterface& ui) {
        BatchEnvironment environment{programDirectory.path(), 2};
        environment.settings = &settings;
        environment.trash = trash;
        RunFolderBatch(commandForButton(button), ui, environment);
    }

    platform::MemorySettingsStore settings;
    platform::FileTrash* trash = nullptr;

    TempFolder programDirectory;
    // Must stay declared before folder, whose initializer uses it.
    TempFolder root;
    // Blanks, Chinese and a dot in the chosen folder's own name.
    std::filesystem::path folder = root / pathFromUtf8("游戏 声音.d");
};

TEST_F(WindowsBatchRunTest, UnpackAndPackChineseNamesAndLeaveNoToolBehind) {
    std::filesystem::create_directory(folder);
    const char* names[] = {"台词 一.fuz", "PLAIN.FUZ", "dot.in.name.fuz"};
    for (int i = 0; i < 3; ++i)
        writeFile(folder / pathFromUtf8(names[i]), fuzOf("lip" + std::to_string(i), "xwm"));

    ScriptedUserInterface ui(folder);
    run(IDC_UNPACK_FUZ, ui);
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"解包完成！\n找到 3 个 .fuz 文件：成功 3 个，失败 0 个。"});
    // The progress window shows the names as UTF-8, not in the system's narrow code page.
    std::sort(ui.currentFiles.begin(), ui.currentFiles.end());
    // Byte order puts P (0x50) before d (0x64), and both before the UTF-8 lead byte of the Chinese
    // name.
    EXPECT_EQ(ui.currentFiles,
              (std::vector<std::string>{"PLAIN.FUZ", "dot.in.name.fuz", "台词 一.fuz"}));
    EXPECT_EQ(readFile(folder / pathFromUtf8("台词 一.lip")), "lip0");
    // The upper-case extension .FUZ is matched too, and only the last extension is replaced, as
    // dot.in.name shows.
    EXPECT_EQ(readFile(folder / "PLAIN.lip"), "lip1");
    EXPECT_EQ(readFile(folder / "dot.in.name.xwm"), "xwm");
    EXPECT_TRUE(std::filesystem::is_empty(programDirectory.path()));

    // With the sources gone, the containers compared below can only come from packing.
    for (const char* name : names) std::filesystem::remove(folder / pathFromUtf8(name));
    ScriptedUserInterface packUi(folder);
    run(IDC_PACK_FUZ, packUi);
    EXPECT_EQ(packUi.messages,
              std::vector<std::string>{"压包完成！\n找到 3 个 .xwm 文件：成功 3 个，失败 0 个。"});
    EXPECT_EQ(readFile(folder / pathFromUtf8("台词 一.fuz")), fuzOf("lip0", "xwm"));
    EXPECT_EQ(readFile(folder / "PLAIN.fuz"), fuzOf("lip1", "xwm"));
    // The listing covers the top level alone, so this shows that nothing was left beside the
    // chosen folder.
    EXPECT_EQ(root.entries(), std::vector<std::string>{"游戏 声音.d"});
}

// Windows lets a name hold an unpaired UTF-16 surrogate, which no UTF-8 carries.
const std::wstring kSurrogateStem = L"台词\xD800";

// Writes `file` and says whether the file system took its name: wine refuses unpaired
// surrogates, which Windows itself keeps.
bool written(const std::filesystem::path& file, const std::string& bytes) {
    writeFile(file, bytes);
    std::error_code error;
    return std::filesystem::exists(file, error);
}

constexpr const char* kRefusedNames =
    "this file system refuses names with an unpaired surrogate (wine does)";

// What the batch hands a tool reaches it whole: the tool names the very file it was given,
// with the reason it failed rather than one about the name.
TEST_F(WindowsBatchRunTest, ToolsGetANameWithAnUnpairedSurrogateWhole) {
    std::filesystem::create_directory(folder);
    UserChoices choices(settings);
    const struct {
        const char* tool;
        const ToolConversion& kind;
        const wchar_t* extension;
        const char* reason;
    } cases[] = {
        {"fuztool", fuzUnpacking(), L".fuz", "does not exist"},
        {"fuztool", fuzPacking(), L".xwm", "does not exist"},
        {"xwmaconv", xwmDecoding(), L".xwm", "cannot read the file"},
        {"xwmaconv", wavEncoding(), L".wav", "cannot read the file"},
    };
    for (const auto& c : cases) {
        const auto entry = folder / (kSurrogateStem + L"-missing" + c.extension);
        SCOPED_TRACE(c.tool);
        SCOPED_TRACE(readablePath(entry));
        const auto arguments = c.kind.arguments(utf8FromPath(entry), choices);
        const auto tool = testing::builtExecutable(c.tool);
        const auto result = platform::runProcess(tool, arguments.argumentList(), folder);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.output.find(utf8FromPath(entry)), std::string::npos)
            << platform::readableText(result.output);
        EXPECT_NE(result.output.find(c.reason), std::string::npos)
            << platform::readableText(result.output);
    }
}

TEST_F(WindowsBatchRunTest, UnpackAndPackANameWithAnUnpairedSurrogate) {
    std::filesystem::create_directory(folder);
    if (!written(folder / (kSurrogateStem + L".fuz"), fuzOf("lip", "xwm")))
        GTEST_SKIP() << kRefusedNames;

    ScriptedUserInterface ui(folder);
    run(IDC_UNPACK_FUZ, ui);
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"解包完成！\n找到 1 个 .fuz 文件：成功 1 个，失败 0 个。"});
    EXPECT_EQ(ui.currentFiles, std::vector<std::string>{"台词\\uD800.fuz"});
    EXPECT_EQ(readFile(folder / (kSurrogateStem + L".lip")), "lip");
    EXPECT_EQ(readFile(folder / (kSurrogateStem + L".xwm")), "xwm");

    std::filesystem::remove(folder / (kSurrogateStem + L".fuz"));
    ScriptedUserInterface packUi(folder);
    run(IDC_PACK_FUZ, packUi);
    EXPECT_EQ(packUi.messages,
              std::vector<std::string>{"压包完成！\n找到 1 个 .xwm 文件：成功 1 个，失败 0 个。"});
    EXPECT_EQ(readFile(folder / (kSurrogateStem + L".fuz")), fuzOf("lip", "xwm"));
}

// Past the old limit of 260 characters: through the sub-folder search and the tools.
TEST_F(WindowsBatchRunTest, PathsLongerThanTheOldLimitWork) {
    const auto top = folder / std::wstring(120, L'a');
    const auto deep = top / std::wstring(120, L'b');
    std::filesystem::create_directories(deep);
    const std::wstring stem(100, L'n');
    writeFile(deep / (stem + L".fuz"), fuzOf("lip", "xwm"));
    ASSERT_GT((deep / (stem + L".fuz")).wstring().size(), 340u);

    UserChoices(settings).setIncludeSubfolders(true);
    ScriptedUserInterface ui(folder);
    run(IDC_UNPACK_FUZ, ui);
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"解包完成！\n找到 1 个 .fuz 文件：成功 1 个，失败 0 个。"});
    EXPECT_EQ(readFile(deep / (stem + L".xwm")), "xwm");
    // The folder's own clean-up walks without the long form, so the test takes the deep part
    // away entry by entry in that form.
    const auto longForm = [](const std::filesystem::path& path) {
        return std::filesystem::path(L"\\\\?\\" +
                                     std::filesystem::absolute(path).make_preferred().wstring());
    };
    for (const wchar_t* extension : {L".fuz", L".lip", L".xwm"})
        std::filesystem::remove(longForm(deep / (stem + extension)));
    std::filesystem::remove(longForm(deep));
    std::filesystem::remove(longForm(top));
}

// The tools started directly on paths past 300 characters: each reads and writes there itself,
// as the batch would have them do.
TEST_F(WindowsBatchRunTest, ToolsStartedOnPathsPastThreeHundredCharactersWork) {
    const auto deep = folder / std::wstring(120, L'a') / std::wstring(120, L'b');
    std::filesystem::create_directories(deep);
    const std::wstring line(80, L'n');
    const std::wstring voice(80, L'v');
    writeFile(deep / (line + L".fuz"), fuzOf("lip", "xwm"));
    writeFile(deep / (voice + L".wav"), testing::toneWav(1, 22050, 2205));
    ASSERT_GT((deep / (line + L".fuz")).native().size(), 300u);
    UserChoices choices(settings);
    const struct {
        const char* tool;
        const ToolConversion& kind;
        std::wstring entry;
        std::wstring output;
    } cases[] = {
        {"fuztool", fuzUnpacking(), line + L".fuz", line + L".lip"},
        {"xwmaconv", wavEncoding(), voice + L".wav", voice + L".xwm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        const auto arguments = c.kind.arguments(utf8FromPath(deep / c.entry), choices);
        const auto result = platform::runProcess(testing::builtExecutable(c.tool),
                                                 arguments.argumentList(), programDirectory.path());
        EXPECT_EQ(result.exitStatus, 0) << platform::readableText(result.output);
        EXPECT_TRUE(std::filesystem::exists(deep / c.output));
    }
    EXPECT_EQ(readFile(deep / (line + L".lip")), "lip");
    EXPECT_EQ(readFile(deep / (line + L".xwm")), "xwm");
    EXPECT_EQ(readFile(deep / (voice + L".xwm")).substr(0, 4), "RIFF");
    // Only the outputs are new: no temporary stays beside them. The standard library lists a
    // folder this deep wrongly, so the system's own listing tells what is there.
    std::vector<std::filesystem::path> entries;
    platform::listFolder(deep, false, [&](platform::NativeName name, bool) {
        entries.push_back(deep / std::filesystem::path(name));
    });
    EXPECT_EQ(entries.size(), 5u);
    for (const auto& entry : entries) std::filesystem::remove(platform::systemPath(entry));
    std::filesystem::remove(platform::systemPath(deep));
    std::filesystem::remove(platform::systemPath(deep.parent_path()));
}

TEST_F(WindowsBatchRunTest, DeleteKeepsReadOnlyFilesAndNamesThem) {
    std::filesystem::create_directory(folder);
    for (const char* name : {"声音.lip", "hidden.lip", "locked.lip", "keep.wav"})
        writeFile(folder / pathFromUtf8(name), "x");
    ::SetFileAttributesW((folder / "hidden.lip").c_str(), FILE_ATTRIBUTE_HIDDEN);
    ::SetFileAttributesW((folder / "locked.lip").c_str(), FILE_ATTRIBUTE_READONLY);

    // The scripted answer to confirm is yes by default, so the deletion goes ahead.
    ScriptedUserInterface ui(folder);
    run(IDC_DELETE_LIP, ui);
    // The read-only file stays and is reported below, while the hidden attribute does not keep a
    // file from being deleted.
    EXPECT_EQ(std::filesystem::exists(folder / "locked.lip"), true);
    EXPECT_EQ(std::filesystem::exists(folder / "keep.wav"), true);
    EXPECT_EQ(std::filesystem::exists(folder / "hidden.lip"), false);
    EXPECT_EQ(std::filesystem::exists(folder / pathFromUtf8("声音.lip")), false);
    // The question names the folder and the next prompt opens there, Chinese name and all.
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_NE(ui.questions[0].find("游戏 声音.d"), std::string::npos) << ui.questions[0];
    EXPECT_EQ(UserChoices(settings).promptFolder(), folder);
    ASSERT_EQ(ui.details.size(), 1u);
    EXPECT_NE(ui.details[0].find("locked.lip"), std::string::npos) << ui.details[0];
}

// The delete as the dialog runs it, into the Recycle Bin. Under wine that is the freedesktop
// trash, which the test's environment keeps in the build folder.
TEST_F(WindowsBatchRunTest, DeleteToTheRecycleBinTakesLongAndSurrogateNamesAndKeepsReadOnlyOnes) {
    std::filesystem::create_directory(folder);
    const struct {
        std::wstring name;
        DWORD attributes;
        bool kept;
    } cases[] = {
        {std::wstring(220, L'n') + L".lip", FILE_ATTRIBUTE_NORMAL, false},  // past 260 in all
        {L"locked.lip", FILE_ATTRIBUTE_READONLY, true},
        {kSurrogateStem + L".lip", FILE_ATTRIBUTE_NORMAL, false},
    };
    std::vector<std::wstring> refused;
    for (const auto& c : cases) {
        if (!written(folder / c.name, "x")) refused.push_back(c.name);
        ::SetFileAttributesW((folder / c.name).c_str(), c.attributes);
    }
    ASSERT_GT((folder / cases[0].name).native().size(), 260u);

    platform::RecycleBinTrash recycleBin;
    trash = &recycleBin;
    ScriptedUserInterface ui(folder);
    run(IDC_DELETE_LIP, ui);
    ASSERT_EQ(ui.details.size(), 1u);
    for (const auto& c : cases) {
        if (std::find(refused.begin(), refused.end(), c.name) != refused.end()) continue;
        SCOPED_TRACE(readablePath(c.name));
        std::error_code error;
        EXPECT_EQ(std::filesystem::exists(folder / c.name, error), c.kept);
        // Only what stayed is named, and by a name a person can read.
        EXPECT_EQ(ui.details[0].find(readablePath(c.name)) != std::string::npos, c.kept)
            << ui.details[0];
    }
    if (!refused.empty()) GTEST_SKIP() << kRefusedNames << "; the other cases ran";
}

// The processes this one started that still run: the tools, and whatever the system started
// for them.
std::vector<std::wstring> processesStartedHere() {
    std::vector<std::wstring> names;
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry))
        if (entry.th32ParentProcessID == ::GetCurrentProcessId())
            names.emplace_back(entry.szExeFile);
    ::CloseHandle(snapshot);
    return names;
}

// A cancel ends the run within 2 s wherever it falls, with no tool process left to hold the
// summary back, nor any afterwards; the lines counted done are those with their outputs on
// disk, and no temporary is left. The run happens on a thread of its own so that a hang fails the
// test instead of stopping it.
TEST_F(WindowsBatchRunTest, CancelShowsTheSummaryWithinTwoSecondsEveryTime) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kLimit = std::chrono::seconds(2);
    // Past this a run is taken as hung; the test ends there, as it cannot end the run itself.
    constexpr auto kGiveUp = std::chrono::seconds(60);
    std::filesystem::create_directory(folder);
    const std::string wav = testing::toneWav(1, 22050, 2205);
    for (int i = 0; i < 600; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "voice_%04d.wav", i);
        writeFile(folder / name, wav);
    }
    int slow = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        SCOPED_TRACE("cancel " + std::to_string(attempt));
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".xwm") std::filesystem::remove(entry.path());
        std::atomic<bool> cancel{false};
        ScriptedUserInterface ui(folder);
        ui.cancelWhen = [&] { return cancel.load(); };
        std::promise<void> ended;
        auto summary = ended.get_future();
        std::optional<RunFacts> facts;
        std::thread runner([&] {
            BatchEnvironment environment{programDirectory.path(), 4};
            environment.settings = &settings;
            facts.emplace(RunFolderBatch(commandForButton(IDC_WAV_TO_XWM), ui, environment));
            ended.set_value();
        });
        // A different moment each time: while tools start, run and write.
        std::this_thread::sleep_for(std::chrono::milliseconds(700 + 137 * attempt));
        const auto requested = Clock::now();
        cancel = true;
        if (summary.wait_for(kGiveUp) != std::future_status::ready) {
            std::fprintf(stderr, "cancel %d: no summary after %lld s; %d of %d over 2 s before\n",
                         attempt, static_cast<long long>(kGiveUp.count()), slow, attempt);
            std::fflush(stderr);
            std::_Exit(1);
        }
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - requested);
        runner.join();
        std::printf("cancel %d: summary after %lld ms\n", attempt,
                    static_cast<long long>(took.count()));
        if (took > kLimit) ++slow;
        EXPECT_LE(took.count(), 2000);
        ASSERT_EQ(ui.messages.size(), 1u);
        ASSERT_EQ(facts->result.states.size(), 600u);
        for (std::size_t index = 0; index < facts->entries.size(); ++index) {
            const auto output =
                std::filesystem::path(facts->entries.path(index)).replace_extension(".xwm");
            EXPECT_EQ(std::filesystem::exists(output),
                      facts->result.states[index] == FileState::Done)
                << readablePath(output);
        }
        for (const auto& name : testing::entriesOf(folder)) EXPECT_NE(name[0], '.') << name;
        EXPECT_EQ(processesStartedHere(), std::vector<std::wstring>{});
    }
    std::printf("%d of 20 cancels took over 2 s\n", slow);
}

}  // namespace
}  // namespace tembrix::batch
