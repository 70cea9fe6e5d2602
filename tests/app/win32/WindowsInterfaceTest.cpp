// Tembrix's own main dialog under wine, driven from a second thread as a user would drive it:
// folders are dropped onto the command buttons, questions answered, messages read and closed.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "app/MainDialogTemplate.h"
#include "app/win32/CTembrixApp.h"
#include "app/win32/ElidingButton.h"
#include "batch/CheckFindings.h"
#include "batch/ControlIds.h"
#include "batch/FolderBatchCommand.h"
#include "checkreport/ProblemCode.h"
#include "platform/FolderListing.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/WideText.h"
#include "platform/win32ui/InterfaceText.h"
#include "platform/win32ui/SummaryWindow.h"

namespace tembrix::app {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;
using testing::writeFile;

constexpr int kSummaryTextId = 101;
constexpr int kSummaryListId = 102;
constexpr int kSummaryCopyId = 103;
constexpr int kSummarySaveId = 104;

// Polls `condition` until it holds; a loaded machine gets a generous limit, never a fixed wait.
bool waitFor(const std::function<bool()>& condition, std::chrono::seconds limit = 180s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The text of a window and of every control in it, combo box entries included.
std::vector<std::wstring> textsOf(HWND window) {
    std::vector<std::wstring> texts{textOf(window)};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM found) {
            auto& list = *reinterpret_cast<std::vector<std::wstring>*>(found);
            list.push_back(textOf(child));
            const auto items = ::SendMessageW(child, CB_GETCOUNT, 0, 0);
            for (LRESULT i = 0; i < items && items != CB_ERR; ++i) {
                std::wstring item(static_cast<std::size_t>(::SendMessageW(
                                      child, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) +
                                      1,
                                  L'\0');
                ::SendMessageW(child, CB_GETLBTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(item.data()));
                list.push_back(item.c_str());
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// The dialogs the thread shows; tooltips and other helper windows are left out.
std::vector<HWND> visibleWindowsOf(DWORD thread) {
    std::vector<HWND> windows;
    ::EnumThreadWindows(
        thread,
        [](HWND window, LPARAM found) {
            wchar_t kind[16] = {};
            ::GetClassNameW(window, kind, 16);
            if (::IsWindowVisible(window) && std::wstring(kind) == L"#32770")
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool isChinese(wchar_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

bool holdsChinese(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(), isChinese);
}

std::string narrowed(const std::wstring& text) {
    std::string bytes;
    for (const wchar_t c : text) bytes += c < 0x80 ? static_cast<char>(c) : '?';
    return bytes;
}

// A drop of `folder` onto the command button `id`, as Explorer sends it.
void dropFolder(HWND main, int id, const std::filesystem::path& folder) {
    RECT button{};
    ::GetWindowRect(::GetDlgItem(main, id), &button);
    POINT point{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    ::ScreenToClient(main, &point);
    const std::wstring name = folder.wstring();
    const std::size_t bytes = sizeof(DROPFILES) + (name.size() + 2) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->pt = point;
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), name.c_str(),
                name.size() * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    ::PostMessageW(main, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

// Enter typed at `control`, as the keyboard sends it.
void pressEnter(HWND control) {
    ::PostMessageW(control, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    ::PostMessageW(control, WM_CHAR, L'\r', 0x001C0001);
    ::PostMessageW(control, WM_KEYUP, VK_RETURN, 0xC01C0001);
}

// The control of the dialog thread `thread` that has the keyboard focus.
HWND focusOf(DWORD thread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// Moves the focus to the control `id` of `main`, as Tab would, and waits until it is there;
// false if the window went away first.
bool focusControl(HWND main, DWORD thread, int id) {
    HWND control = ::GetDlgItem(main, id);
    ::PostMessageW(main, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    return waitFor([&] { return !::IsWindow(main) || focusOf(thread) == control; }, 30s) &&
           ::IsWindow(main);
}

// How many whole lines the edit control shows at once, in its font.
int linesShownBy(HWND edit) {
    HDC dc = ::GetDC(edit);
    const HGDIOBJ old =
        ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(edit, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(edit, dc);
    RECT shown{};
    ::SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
    return static_cast<int>((shown.bottom - shown.top) / metrics.tmHeight);
}

// The summary window with details, once the thread shows it; null if it never opens.
HWND openedSummary(DWORD thread) {
    HWND summary = nullptr;
    waitFor([&] {
        for (HWND window : visibleWindowsOf(thread))
            if (::GetDlgItem(window, kSummarySaveId)) summary = window;
        return summary != nullptr;
    });
    return summary;
}

// What one run showed: every text of every window it opened, and the closing message.
struct RunScreens {
    std::vector<std::wstring> texts;
    std::wstring closingText;
    bool finished = false;
};

// Closes what a failed check may have left open, then the main dialog, so the test ends.
void closeEverything(HWND main, DWORD thread) {
    for (int round = 0; round < 600; ++round) {
        const auto windows = visibleWindowsOf(thread);
        if (windows.empty()) return;
        for (HWND window : windows)
            if (window != main || windows.size() == 1)
                ::PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        std::this_thread::sleep_for(200ms);
    }
}

// The program's own application object, set up once for every test as wWinMain sets it up.
std::unique_ptr<CTembrixApp> application;

// Shows the main dialog on this thread while `drive` works it from another, then closes it.
void withMainDialog(const std::function<void(HWND main, DWORD thread)>& drive) {
    const DWORD thread = ::GetCurrentThreadId();
    std::jthread driver([&] {
        HWND main = nullptr;
        const bool shown = waitFor([&] {
            for (HWND window : visibleWindowsOf(thread))
                if (::GetDlgItem(window, batch::IDC_UNPACK_FUZ)) main = window;
            return main != nullptr;
        });
        if (!shown) {
            ADD_FAILURE() << "the main dialog did not open";
            return;
        }
        drive(main, thread);
        closeEverything(main, thread);
    });
    application->InitInstance();
}

// Follows a run from its start to its closing message: every question is answered yes,
// `onProgress` sees the progress window once, and the closing message is read and closed.
RunScreens followRun(HWND main, DWORD thread,
                     const std::function<void(HWND)>& onProgress = nullptr) {
    RunScreens screens;
    bool progressSeen = false;
    screens.finished = waitFor([&] {
        for (HWND window : visibleWindowsOf(thread)) {
            if (window == main) continue;
            const auto texts = textsOf(window);
            screens.texts.insert(screens.texts.end(), texts.begin(), texts.end());
            if (::GetDlgItem(window, IDYES)) {
                ::PostMessageW(window, WM_COMMAND, IDYES, 0);
            } else if (::GetDlgItem(window, IDOK)) {
                for (const auto& text : texts) screens.closingText += text + L"\n";
                ::PostMessageW(window, WM_COMMAND, IDOK, 0);
                return true;
            } else if (!progressSeen && onProgress) {
                progressSeen = true;
                onProgress(window);
            }
        }
        return false;
    });
    waitFor([&] { return ::IsWindowEnabled(main) && visibleWindowsOf(thread).size() == 1; });
    return screens;
}

class WindowsInterfaceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        application = std::make_unique<CTembrixApp>(::GetModuleHandleW(nullptr));
    }
    static void TearDownTestSuite() { application.reset(); }
};

// Under an English interface language nothing shows Chinese: the main dialog, its menu item,
// the About box, and every command's question, progress and closing message.
TEST_F(WindowsInterfaceTest, AnEnglishInterfaceShowsNoChineseOnAnyScreen) {
    ASSERT_FALSE(platform::keepsChinese(::GetUserDefaultUILanguage()))
        << "the test needs an English interface language";
    TempFolder folder;
    for (const char* name : {"voice.fuz", "voice.xwm", "voice.lip", "voice.wav"}) {
        writeFile(folder / name, "not what its name says");
        // Read-only, so that the delete commands ask, fail and leave the trash alone.
        ::SetFileAttributesW((folder / name).c_str(), FILE_ATTRIBUTE_READONLY);
    }
    TempFolder empty;
    std::vector<std::wstring> texts;
    withMainDialog([&](HWND main, DWORD thread) {
        texts = textsOf(main);
        wchar_t item[128] = {};
        ::GetMenuStringW(::GetSystemMenu(main, FALSE), batch::IDM_ABOUTBOX, item, 128,
                         MF_BYCOMMAND);
        texts.push_back(item);

        ::PostMessageW(main, WM_SYSCOMMAND, batch::IDM_ABOUTBOX, 0);
        const auto about = followRun(main, thread);
        EXPECT_TRUE(about.finished) << "the About box did not open";
        texts.insert(texts.end(), about.texts.begin(), about.texts.end());

        for (const auto& command : batch::folderBatchCommands()) {
            dropFolder(main, command.buttonId, folder.path());
            const auto run = followRun(main, thread);
            EXPECT_TRUE(run.finished) << "command " << command.buttonId << " did not finish";
            texts.insert(texts.end(), run.texts.begin(), run.texts.end());
        }
        dropFolder(main, batch::IDC_PACK_FUZ, empty.path());
        const auto nothing = followRun(main, thread);
        texts.insert(texts.end(), nothing.texts.begin(), nothing.texts.end());
    });
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"Unpack all fuz files"), texts.end());
    for (const auto& text : texts) EXPECT_FALSE(holdsChinese(text)) << narrowed(text);
}

// The About box opens from the menu a right-click brings up, as on Linux, not only from the
// system menu.
TEST_F(WindowsInterfaceTest, ARightClickOffersTheAboutBox) {
    std::wstring aboutCaption;
    withMainDialog([&](HWND main, DWORD thread) {
        RECT frame{};
        ::GetWindowRect(main, &frame);
        ::PostMessageW(main, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(main),
                       MAKELPARAM(frame.left + 40, frame.bottom - 20));
        const bool menuShown = waitFor(
            [] {
                HWND menu = ::FindWindowW(L"#32768", nullptr);
                return menu != nullptr && ::IsWindowVisible(menu);
            },
            30s);
        ASSERT_TRUE(menuShown) << "no menu opened";
        // Up from the top wraps to the last item, the About item.
        for (const WPARAM key : {VK_UP, VK_RETURN}) {
            ::PostMessageW(main, WM_KEYDOWN, key, 0);
            ::PostMessageW(main, WM_KEYUP, key, 0xC0000001);
        }
        const auto about = followRun(main, thread, nullptr);
        if (!about.texts.empty()) aboutCaption = about.texts.front();
    });
    EXPECT_EQ(aboutCaption, L"About Tembrix");
}

// Tab walks the main window as it is laid out: the command buttons row by row, then the options,
// each label's control after it, and only then the Check button below them.
TEST_F(WindowsInterfaceTest, TabFollowsTheLayout) {
    std::vector<int> order;
    withMainDialog([&](HWND main, DWORD) {
        HWND first = ::GetDlgItem(main, batch::IDC_UNPACK_FUZ);
        for (HWND at = first; order.size() < 30;) {
            order.push_back(::GetDlgCtrlID(at));
            at = ::GetNextDlgTabItem(main, at, FALSE);
            if (at == first || at == nullptr) break;
        }
    });
    using namespace batch;
    EXPECT_EQ(order,
              (std::vector<int>{
                  IDC_UNPACK_FUZ,  IDC_XWM_TO_WAV,    IDC_PACK_FUZ,           IDC_WAV_TO_XWM,
                  IDC_DELETE_FUZ,  IDC_DELETE_XWM,    IDC_AUDIO_TO_FUZ,       IDC_DELETE_WAV,
                  IDC_DELETE_LIP,  IDC_AUDIO_TO_XWM,  IDC_INCLUDE_SUBFOLDERS, IDC_BIT_RATE,
                  IDC_MONO,        IDC_EVEN_LOUDNESS, IDC_LOUDNESS_TARGET,    IDC_REDUCE_NOISE,
                  IDC_LIMIT_PEAKS, IDC_TRIM_SILENCE,  IDC_TRIM_PAD,           IDC_CHECK}));
}

// A message box stands over its own window wherever that window is, not in the middle of the
// screen.
TEST_F(WindowsInterfaceTest, AMessageBoxStandsOverItsWindow) {
    TempFolder empty;
    RECT main{};
    RECT box{};
    withMainDialog([&](HWND window, DWORD thread) {
        ::SetWindowPos(window, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        ::GetWindowRect(window, &main);
        dropFolder(window, batch::IDC_UNPACK_FUZ, empty.path());
        waitFor([&] {
            for (HWND shown : visibleWindowsOf(thread)) {
                if (shown == window || !::GetDlgItem(shown, IDOK)) continue;
                ::GetWindowRect(shown, &box);
                ::PostMessageW(shown, WM_COMMAND, IDOK, 0);
                return true;
            }
            return false;
        });
    });
    ASSERT_NE(box.right, 0) << "no message came";
    EXPECT_NEAR((box.left + box.right) / 2, (main.left + main.right) / 2, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, (main.top + main.bottom) / 2, 1);
}

// A second copy opens down and right of the first by a caption's height, as Windows cascades
// new windows, not on top of it. The first copy here is a window of the same caption where the
// main window opens.
TEST_F(WindowsInterfaceTest, ASecondCopyOpensBesideTheFirst) {
    RECT first{};
    std::wstring caption;
    withMainDialog([&](HWND main, DWORD) {
        ::GetWindowRect(main, &first);
        caption = textOf(main);
    });
    HWND copy = ::CreateWindowExW(0, L"STATIC", caption.c_str(), WS_POPUP | WS_VISIBLE, first.left,
                                  first.top, first.right - first.left, first.bottom - first.top,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(copy, nullptr);
    RECT second{};
    withMainDialog([&](HWND main, DWORD) { ::GetWindowRect(main, &second); });
    ::DestroyWindow(copy);
    const int step = ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYSIZEFRAME) +
                     ::GetSystemMetrics(SM_CXPADDEDBORDER);
    EXPECT_EQ(second.left - first.left, step);
    EXPECT_EQ(second.top - first.top, step);
}

// The main window can be minimised; once a run is cancelled, its estimate of the time left
// goes from the progress window, which stays until the tools have ended.
TEST_F(WindowsInterfaceTest, TheWindowMinimisesAndACancelHidesTheTimeLeft) {
    TempFolder folder;
    for (int i = 0; i < 60; ++i)
        writeFile(folder / ("line" + std::to_string(i) + ".wav"), "not audio");
    bool minimisable = false;
    bool shownWhileRunning = false;
    bool shownWhileCancelling = true;
    RunScreens run;
    withMainDialog([&](HWND main, DWORD thread) {
        minimisable = (::GetWindowLongPtrW(main, GWL_STYLE) & WS_MINIMIZEBOX) != 0;
        dropFolder(main, batch::IDC_WAV_TO_XWM, folder.path());
        run = followRun(main, thread, [&](HWND progress) {
            HWND timeLeft = ::GetDlgItem(progress, 103);
            shownWhileRunning = ::IsWindowVisible(timeLeft) != FALSE;
            ::SendMessageW(progress, WM_COMMAND, IDCANCEL, 0);
            shownWhileCancelling = ::IsWindowVisible(timeLeft) != FALSE;
        });
    });
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(minimisable);
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_FALSE(shownWhileCancelling);
}

// Enter typed at the progress window, its Cancel button holding the focus, ends nothing.
TEST_F(WindowsInterfaceTest, EnterDuringARunNeverCancelsIt) {
    constexpr int kFiles = 60;
    TempFolder folder;
    for (int i = 0; i < kFiles; ++i)
        writeFile(folder / ("line" + std::to_string(i) + ".wav"), "not audio");
    bool enterArrivedMidRun = false;
    RunScreens run;
    withMainDialog([&](HWND main, DWORD thread) {
        dropFolder(main, batch::IDC_WAV_TO_XWM, folder.path());
        run = followRun(main, thread, [&](HWND progress) {
            HWND cancel = ::GetDlgItem(progress, IDCANCEL);
            const auto counter = [&] { return textOf(::GetDlgItem(progress, 102)); };
            const std::wstring before = counter();
            for (HWND target : {cancel, progress}) pressEnter(target);
            // The counter is redrawn on a timer, which comes only once the keys are handled.
            enterArrivedMidRun =
                waitFor([&] { return !::IsWindow(progress) || counter() != before; }) &&
                ::IsWindow(progress) && counter() != L"60 / 60";
        });
    });
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(enterArrivedMidRun) << "the run ended before the keys arrived";
    EXPECT_NE(run.closingText.find(L"Found 60 .wav file(s): 0 done, 60 failed."),
              std::wstring::npos)
        << narrowed(run.closingText);
    EXPECT_EQ(run.closingText.find(L"cancelled"), std::wstring::npos);
}

// Enter on a check box or a list runs nothing and leaves the window open; only on a focused
// command button does it run that command, whose folder prompt then opens.
TEST_F(WindowsInterfaceTest, EnterStartsACommandOnlyFromItsButton) {
    bool promptOpened = false;
    withMainDialog([&](HWND main, DWORD thread) {
        using namespace batch;
        for (const int id :
             {IDC_INCLUDE_SUBFOLDERS, IDC_BIT_RATE, IDC_MONO, IDC_EVEN_LOUDNESS, IDC_TRIM_PAD}) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(focusControl(main, thread, id));
            pressEnter(::GetDlgItem(main, id));
            // Posted after the keys, the next focus move arrives only once they are handled.
            ASSERT_TRUE(focusControl(main, thread, IDC_UNPACK_FUZ)) << "Enter closed the window";
            EXPECT_EQ(visibleWindowsOf(thread), std::vector<HWND>{main});
        }
        pressEnter(::GetDlgItem(main, IDC_UNPACK_FUZ));
        promptOpened = waitFor([&] {
            for (HWND window : visibleWindowsOf(thread)) {
                if (window == main) continue;
                ::PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
                return true;
            }
            return false;
        });
        waitFor([&] { return ::IsWindowEnabled(main) && visibleWindowsOf(thread).size() == 1; });
    });
    EXPECT_TRUE(promptOpened) << "Enter on the Unpack button opened no folder prompt";
}

// The test's own Recycle Bin (wine's is the freedesktop trash of XDG_DATA_HOME), emptied whole:
// the trash names a file anew while an earlier one's record is left.
std::filesystem::path emptiedTrash() {
    const wchar_t* dataHome = ::_wgetenv(L"XDG_DATA_HOME");
    if (dataHome == nullptr) return {};
    const std::filesystem::path trash =
        std::filesystem::path(L"Z:" + std::wstring(dataHome)) / "Trash";
    std::filesystem::remove_all(trash);
    return trash;
}

// The emptied trash with its two folders, made before the runs as the first use of the trash
// in a process would make them.
std::filesystem::path readyTrash() {
    const std::filesystem::path trash = emptiedTrash();
    if (trash.empty()) return trash;
    std::filesystem::create_directories(trash / "files");
    std::filesystem::create_directories(trash / "info");
    return trash;
}

// A master WAV beside its outputs, worked as modders do: audio -> .fuz, unpack, then .xwm ->
// .wav. The decode replaces the master, which waits whole in the Recycle Bin (wine's is the
// freedesktop trash of XDG_DATA_HOME); the closing message says so in Windows' word.
TEST_F(WindowsInterfaceTest, AMasterReplacedByADecodeWaitsInTheRecycleBin) {
    const std::filesystem::path trash = emptiedTrash();
    ASSERT_FALSE(trash.empty()) << "the test's trash folder is not set";
    TempFolder folder;
    const std::string master = testing::toneWav(2, 48000, 9000);
    writeFile(folder / "line.wav", master);
    std::vector<RunScreens> runs;
    withMainDialog([&](HWND main, DWORD thread) {
        for (const int command :
             {batch::IDC_AUDIO_TO_FUZ, batch::IDC_UNPACK_FUZ, batch::IDC_XWM_TO_WAV}) {
            dropFolder(main, command, folder.path());
            runs.push_back(followRun(main, thread));
        }
    });
    ASSERT_EQ(runs.size(), 3u);
    for (const auto& run : runs) ASSERT_TRUE(run.finished);
    EXPECT_NE(runs[2].closingText.find(L"1 earlier .wav file(s) were replaced and moved to the "
                                       L"Recycle Bin"),
              std::wstring::npos)
        << narrowed(runs[2].closingText);
    EXPECT_EQ(runs[2].closingText.find(L"trash"), std::wstring::npos)
        << narrowed(runs[2].closingText);
    EXPECT_EQ(testing::entriesOf(trash / "files"), std::vector<std::string>{"line.wav"});
    EXPECT_TRUE(testing::readFile(trash / "files" / "line.wav") == master);
    EXPECT_TRUE(testing::readFile(folder / "line.wav") != master);
    EXPECT_EQ(folder.entries(),
              (std::vector<std::string>{"line.fuz", "line.lip", "line.wav", "line.xwm"}));
    std::filesystem::remove_all(trash);
}

// A folder of 300 characters and more, named in Chinese, for a test of its own.
class DeepFolder {
  public:
    DeepFolder()
        : path_(folder_ / L"语音文件夹" / std::wstring(100, L'台') / std::wstring(100, L'词') /
                std::wstring(90, L'声')) {
        std::filesystem::create_directories(platform::systemPath(path_));
    }
    // The folder's own clean-up walks without the long form, so the deep part goes entry by
    // entry in that form.
    ~DeepFolder() {
        std::vector<std::filesystem::path> entries;
        platform::listFolder(path_, false, [&](platform::NativeName name, bool) {
            entries.push_back(path_ / std::filesystem::path(name));
        });
        for (const auto& entry : entries) std::filesystem::remove(platform::systemPath(entry));
        for (auto at = path_; at != folder_.path(); at = at.parent_path())
            std::filesystem::remove(platform::systemPath(at));
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    TempFolder folder_;
    std::filesystem::path path_;
};

// A folder past 300 characters, named in Chinese, dropped onto the buttons: the search, the
// tool and the delete each reach it, and the messages say what they did there.
TEST_F(WindowsInterfaceTest, AFolderPastThreeHundredCharactersWorksFromTheWindow) {
    const std::filesystem::path trash = readyTrash();
    ASSERT_FALSE(trash.empty()) << "the test's trash folder is not set";
    DeepFolder deep;
    ASSERT_GT(deep.path().native().size(), 300u);
    writeFile(platform::systemPath(deep.path() / L"第一句.fuz"), testing::fuzOf("lip", "xwm"));
    std::vector<RunScreens> runs;
    withMainDialog([&](HWND main, DWORD thread) {
        for (const int command : {batch::IDC_UNPACK_FUZ, batch::IDC_CHECK, batch::IDC_DELETE_LIP}) {
            dropFolder(main, command, deep.path());
            runs.push_back(followRun(main, thread));
        }
    });
    ASSERT_EQ(runs.size(), 3u);
    for (const auto& run : runs) ASSERT_TRUE(run.finished);
    EXPECT_NE(runs[0].closingText.find(L"Found 1 .fuz file(s): 1 done, 0 failed."),
              std::wstring::npos)
        << narrowed(runs[0].closingText);
    EXPECT_NE(runs[1].closingText.find(L"Found 3 file(s): 3 checked"), std::wstring::npos)
        << narrowed(runs[1].closingText);
    EXPECT_NE(runs[2].closingText.find(L"Found 1 .lip file(s): 1 done, 0 failed."),
              std::wstring::npos)
        << narrowed(runs[2].closingText);
    EXPECT_EQ(testing::readFile(platform::systemPath(deep.path() / L"第一句.xwm")), "xwm");
    EXPECT_FALSE(std::filesystem::exists(platform::systemPath(deep.path() / L"第一句.lip")));
    EXPECT_EQ(testing::entriesOf(trash / "files"), std::vector<std::string>{"第一句.lip"});
    emptiedTrash();
}

// A delete counts a file as gone only where it is gone. Once the trash folder has vanished
// under a running program, wine's shell reports a file past 260 characters as moved while it
// stays; the run counts that file as failed, with why, and the message says so.
TEST_F(WindowsInterfaceTest, ADeleteCountsAFileTheRecycleBinLeftAsFailed) {
    const std::filesystem::path trash = readyTrash();
    ASSERT_FALSE(trash.empty()) << "the test's trash folder is not set";
    TempFolder shallow;
    writeFile(shallow / "first.lip", "lip");
    DeepFolder deep;
    writeFile(platform::systemPath(deep.path() / L"第一句.lip"), "lip");
    std::vector<RunScreens> runs;
    withMainDialog([&](HWND main, DWORD thread) {
        dropFolder(main, batch::IDC_DELETE_LIP, shallow.path());
        runs.push_back(followRun(main, thread));
        std::filesystem::remove_all(trash);
        dropFolder(main, batch::IDC_DELETE_LIP, deep.path());
        runs.push_back(followRun(main, thread));
    });
    ASSERT_EQ(runs.size(), 2u);
    for (const auto& run : runs) ASSERT_TRUE(run.finished);
    const bool left = std::filesystem::exists(platform::systemPath(deep.path() / L"第一句.lip"));
    const std::wstring& closing = runs[1].closingText;
    if (left) {
        EXPECT_NE(closing.find(L"Found 1 .lip file(s): 0 done, 1 failed."), std::wstring::npos)
            << narrowed(closing);
        EXPECT_NE(closing.find(L"第一句.lip: the Recycle Bin did not take it"), std::wstring::npos)
            << narrowed(closing);
    } else {
        EXPECT_NE(closing.find(L"Found 1 .lip file(s): 1 done, 0 failed."), std::wstring::npos)
            << narrowed(closing);
    }
    emptiedTrash();
}

// Forty failures: the message keeps to the screen with its counts and buttons, names every
// failed file in a list that can be copied, and does not claim that all was converted.
TEST_F(WindowsInterfaceTest, FortyFailuresStayOnScreenAndCanBeCopied) {
    TempFolder folder;
    for (int i = 0; i < 40; ++i)
        writeFile(folder / ("broken-" + std::to_string(i) + ".xwm"), "not audio");
    withMainDialog([&](HWND main, DWORD thread) {
        dropFolder(main, batch::IDC_XWM_TO_WAV, folder.path());
        HWND summary = openedSummary(thread);
        ASSERT_NE(summary, nullptr);
        RECT window{};
        ::GetWindowRect(summary, &window);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        ::GetMonitorInfoW(::MonitorFromWindow(summary, MONITOR_DEFAULTTONEAREST), &monitor);
        EXPECT_GE(window.top, monitor.rcWork.top);
        EXPECT_LE(window.bottom, monitor.rcWork.bottom);
        for (int id : {IDOK, kSummaryCopyId, kSummarySaveId, kSummaryTextId}) {
            RECT control{};
            ::GetWindowRect(::GetDlgItem(summary, id), &control);
            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(summary, id))) << id;
            EXPECT_LE(control.bottom, window.bottom) << id;
        }
        const std::wstring text = textOf(::GetDlgItem(summary, kSummaryTextId));
        EXPECT_NE(text.find(L"Found 40 .xwm file(s): 0 done, 40 failed."), std::wstring::npos)
            << narrowed(text);
        EXPECT_NE(text.find(L"The run finished with failures."), std::wstring::npos);
        EXPECT_EQ(text.find(L"have been converted"), std::wstring::npos);
        EXPECT_NE(::SendDlgItemMessageW(summary, 100, STM_GETICON, 0, 0), 0);
        const std::wstring list = textOf(::GetDlgItem(summary, kSummaryListId));
        for (int i = 0; i < 40; ++i)
            EXPECT_NE(list.find(L"broken-" + std::to_wstring(i) + L".xwm: "), std::wstring::npos)
                << i;
        // The list opens at its start, where the first file's name is.
        HWND listBox = ::GetDlgItem(summary, kSummaryListId);
        EXPECT_EQ(::SendMessageW(listBox, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
        EXPECT_EQ(LOWORD(::SendMessageW(listBox, EM_CHARFROMPOS, 0, MAKELPARAM(4, 4))), 0);

        ::OpenClipboard(nullptr);
        ::EmptyClipboard();
        ::CloseClipboard();
        ::SendMessageW(summary, WM_COMMAND, kSummaryCopyId, 0);
        std::wstring copied;
        ASSERT_TRUE(::OpenClipboard(nullptr));
        if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
            copied = static_cast<const wchar_t*>(::GlobalLock(data));
            ::GlobalUnlock(data);
        }
        ::CloseClipboard();
        EXPECT_EQ(copied, list);
        ::PostMessageW(summary, WM_COMMAND, IDOK, 0);
        waitFor([&] { return ::IsWindowEnabled(main); });
    });
}

// The check's closing message gives a line to each problem it found: all of them show, the
// last line as well as the first, however many lines they wrap into.
TEST_F(WindowsInterfaceTest, EveryLineOfTheChecksSummaryShows) {
    TempFolder folder;
    for (const char* name : {"a.xwm", "b.lip", "c.wav", "d.fuz"}) writeFile(folder / name, "junk");
    withMainDialog([&](HWND main, DWORD thread) {
        dropFolder(main, batch::IDC_CHECK, folder.path());
        HWND summary = openedSummary(thread);
        ASSERT_NE(summary, nullptr);
        HWND text = ::GetDlgItem(summary, kSummaryTextId);
        const auto lines = ::SendMessageW(text, EM_GETLINECOUNT, 0, 0);
        ASSERT_GT(lines, 6) << narrowed(textOf(text));
        const auto top = [&](LRESULT line) {
            const auto at = ::SendMessageW(text, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
            return static_cast<short>(HIWORD(::SendMessageW(text, EM_POSFROMCHAR, at, 0)));
        };
        RECT client{};
        ::GetClientRect(text, &client);
        EXPECT_GE(top(0), client.top);
        EXPECT_LE(top(lines - 1) + (top(1) - top(0)), client.bottom) << narrowed(textOf(text));
        ::PostMessageW(summary, WM_COMMAND, IDOK, 0);
        waitFor([&] { return ::IsWindowEnabled(main); });
    });
}

// The check's closing message with fourteen problem codes, on a screen of 1280 x 900 at 144 or
// 192 dpi (windows_summary_*): the text shows whole or scrolls rather than squash the details
// list, which keeps at least six lines, and the window with its buttons stays on the screen.
TEST_F(WindowsInterfaceTest, TheDetailsListKeepsSixLinesBesideFourteenProblems) {
    using namespace checkreport::problem;
    std::string text =
        "Checked all files in the folder.\nFound 98 file(s): 98 checked, 98 "
        "with problems; 0 could not be checked, 0 stopped midway, 0 not started.";
    for (const char* code :
         {kUnreadable, kFuzBadHeader, kFuzLipPastEnd, kXwmCutShort, kXwmBadHeader, kXwmDpdsMismatch,
          kXwmPartialPacket, kXwmRateNotAccepted, kXwmDecodeFailed, kWavBadHeader, kWavNotPcm16,
          kWavSizeMismatch, kWavHoldsXwma, kXwmWithoutLip})
        text += std::string("\n") + code + " (7 file(s)): " + batch::findingText(code);
    text += "\nEvery file and its problems are listed in the details.";
    std::string details;
    for (int i = 0; i < 98; ++i) details += "line" + std::to_string(i) + ".xwm: xwm-bad-header\n";
    const platform::Message message(text, details, true);

    const DWORD thread = ::GetCurrentThreadId();
    int listLines = 0;
    bool textScrolls = false;
    bool textWhole = false;
    RECT window{};
    RECT work{};
    std::vector<RECT> buttons;
    std::jthread driver([&] {
        HWND summary = openedSummary(thread);
        if (summary == nullptr) return;
        listLines = linesShownBy(::GetDlgItem(summary, kSummaryListId));
        HWND textControl = ::GetDlgItem(summary, kSummaryTextId);
        textScrolls = (::GetWindowLongPtrW(textControl, GWL_STYLE) & WS_VSCROLL) != 0;
        textWhole = linesShownBy(textControl) >= ::SendMessageW(textControl, EM_GETLINECOUNT, 0, 0);
        ::GetWindowRect(summary, &window);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        ::GetMonitorInfoW(::MonitorFromWindow(summary, MONITOR_DEFAULTTONEAREST), &monitor);
        work = monitor.rcWork;
        for (int id : {kSummaryCopyId, kSummarySaveId, IDOK}) {
            RECT button{};
            ::GetWindowRect(::GetDlgItem(summary, id), &button);
            buttons.push_back(button);
        }
        ::PostMessageW(summary, WM_COMMAND, IDOK, 0);
    });
    platform::showSummaryWindow(nullptr, L"Tembrix", message);
    driver.join();
    ASSERT_EQ(buttons.size(), 3u) << "the summary window did not open";
    EXPECT_GE(listLines, 6);
    EXPECT_TRUE(textWhole || textScrolls) << "the text is cut and cannot scroll";
    EXPECT_GE(window.top, work.top);
    EXPECT_LE(window.bottom, work.bottom);
    for (const RECT& button : buttons) {
        EXPECT_GE(button.top, window.top);
        EXPECT_LE(button.bottom, window.bottom);
    }
}

// Every command button's caption, English and Chinese, is measured in the font it is drawn
// with: each line within the button's text area, the lines together the whole caption.
TEST_F(WindowsInterfaceTest, EveryCaptionFitsItsButtonWhole) {
    withMainDialog([&](HWND main, DWORD) {
        for (const auto& control : mainDialogControls()) {
            if (control.kind != ControlKind::ElidingButton) continue;
            HWND button = ::GetDlgItem(main, control.id);
            const std::wstring english = textOf(button);
            for (const std::wstring& caption : {english, platform::widen(control.caption)}) {
                ::SendMessageW(button, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption.c_str()));
                HDC dc = ::GetDC(button);
                CaptionLayout layout;
                layOutCaption(button, dc, layout);
                const HGDIOBJ old = ::SelectObject(dc, layout.font);
                TEXTMETRICW metrics{};
                ::GetTextMetricsW(dc, &metrics);
                const RECT area = captionArea(button);
                std::wstring joined;
                for (const auto& line : layout.lines) {
                    SIZE extent{};
                    ::GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()),
                                            &extent);
                    EXPECT_LE(extent.cx, area.right - area.left) << narrowed(line);
                    const bool spaced = !joined.empty() && caption[joined.size()] == L' ';
                    joined += (spaced ? L" " : L"") + line;
                }
                EXPECT_LE(static_cast<long>(layout.lines.size()) * metrics.tmHeight,
                          area.bottom - area.top)
                    << narrowed(caption);
                EXPECT_EQ(joined, caption);
                EXPECT_TRUE(layout.fits) << narrowed(caption);
                ::SelectObject(dc, old);
                ::ReleaseDC(button, dc);
            }
        }
    });
}

}  // namespace
}  // namespace tembrix::app
