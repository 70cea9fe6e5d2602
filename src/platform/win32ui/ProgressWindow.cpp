/*
 * Runs a job on a second thread while the calling thread keeps a small dialog with a bar, a count
 * and a Cancel button alive. The two threads meet in one `ProgressState`: a timer in the dialog
 * reads the job's progress from it, and Cancel leaves a request there for the job. When the job
 * ends, the worker sets a flag and posts a message that wakes the message loop. The calling thread
 * then joins the worker, takes the dialog down and rethrows what the job threw.
 */
#include "platform/win32ui/ProgressWindow.h"

#include <commctrl.h>

#include <atomic>
#include <exception>
#include <thread>

#include "platform/AtomicBatchProgress.h"
#include "platform/win32/WideText.h"
#include "platform/win32ui/DialogTemplate.h"
#include "platform/win32ui/InterfaceText.h"
#include "platform/win32ui/WindowPlacement.h"
#include "text/FillIn.h"

namespace tembrix::platform {
namespace {

constexpr int kLabelId = 100;
constexpr int kBarId = 101;
constexpr int kCountId = 102;
constexpr int kTimeLeftId = 103;
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMilliseconds = 50;
// No case in `progressProc` handles it: its arrival alone makes `GetMessageW` return, so that the
// loop tests `finished` again.
constexpr UINT kWorkerFinished = WM_APP + 1;

struct ProgressState {
    AtomicBatchProgress progress;
    std::atomic<bool> finished{false};
};

// SS_NOPREFIX shows an & in a file name as it is, and SS_PATHELLIPSIS shortens a long path in its
// middle, which keeps the file name in view.
DialogTemplate progressTemplate(const std::wstring& caption) {
    return DialogTemplate(caption, DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                          0, 240, 72,
                          {
                              {kLabelId, L"STATIC", widen(translate("ProgressWindow", "正在处理…")),
                               SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, 7, 7, 226, 8},
                              {kTimeLeftId, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 7, 17, 226, 8},
                              {kBarId, L"msctls_progress32", L"", 0, 7, 29, 226, 10},
                              {kCountId, L"STATIC", L"", SS_LEFT, 7, 44, 120, 8},
                              // A plain button, not the default one: Enter must never press it.
                              {IDCANCEL, L"BUTTON", widen(translate("ProgressWindow", "取消")),
                               BS_PUSHBUTTON | WS_TABSTOP, 183, 51, 50, 14},
                          });
}

void showProgress(HWND window, const AtomicBatchProgress& progress) {
    const auto total = static_cast<LPARAM>(progress.total());
    const auto done = static_cast<WPARAM>(progress.done());
    ::SendDlgItemMessageW(window, kBarId, PBM_SETRANGE32, 0, total);
    ::SendDlgItemMessageW(window, kBarId, PBM_SETPOS, done, 0);
    const std::wstring count = std::to_wstring(done) + L" / " + std::to_wstring(total);
    ::SetDlgItemTextW(window, kCountId, count.c_str());
    // After a cancel the bar and count still follow the job, but the label must keep the
    // cancelling text, which the next tick would otherwise overwrite.
    if (progress.cancelRequested()) return;
    const std::string file =
        text::fillIn(translate("ProgressWindow", "正在处理：%1"), {progress.currentFile()});
    ::SetDlgItemTextW(window, kLabelId, widen(file).c_str());
    const std::string timeLeft =
        text::fillIn(translate("ProgressWindow", "剩余时间：%1"), {progress.timeLeft()});
    ::SetDlgItemTextW(window, kTimeLeftId, widen(timeLeft).c_str());
}

INT_PTR CALLBACK progressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG has stored the pointer; earlier messages, such as WM_SETFONT, take
    // the default branch and do not use it.
    auto* state = reinterpret_cast<ProgressState*>(::GetWindowLongPtrW(window, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            ::SetWindowLongPtrW(window, DWLP_USER, lParam);
            ::SetTimer(window, kPollTimer, kPollMilliseconds, nullptr);
            centreOver(window, ::GetWindow(window, GW_OWNER));
            return TRUE;
        case WM_TIMER:
            showProgress(window, state->progress);
            return TRUE;
        case WM_COMMAND:
            // The Cancel button, Escape and the close box all land here.
            if (LOWORD(wParam) == IDCANCEL) {
                // Only a request: the window stays and the loop goes on until `work` returns.
                state->progress.requestCancel();
                ::SetDlgItemTextW(window, kLabelId,
                                  widen(translate("ProgressWindow", "正在取消…")).c_str());
                // The estimate was for the whole run, which is no longer coming.
                ::ShowWindow(::GetDlgItem(window, kTimeLeftId), SW_HIDE);
                ::EnableWindow(::GetDlgItem(window, IDCANCEL), FALSE);
            }
            return TRUE;
        default:
            return FALSE;
    }
}

// Cancel is the only control with WS_TABSTOP and so gets the keyboard focus, and Enter presses a
// focused button even when it is not the default one. The key messages and the character made from
// them are all matched.
bool isEnterKey(const MSG& message) {
    const bool key = message.message == WM_KEYDOWN || message.message == WM_KEYUP;
    return (key && message.wParam == VK_RETURN) ||
           (message.message == WM_CHAR && message.wParam == L'\r');
}

// Pumps messages until the worker says it is done; a quit request is passed on afterwards.
// Enter is dropped before the dialog manager sees it: only Cancel, Escape and the close box
// end a run, never a key typed for another window.
void pumpUntilFinished(HWND window, const ProgressState& state) {
    bool quit = false;
    int exitCode = 0;
    MSG message;
    while (!state.finished) {
        if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
            quit = true;
            exitCode = static_cast<int>(message.wParam);
            break;
        }
        if (isEnterKey(message)) continue;
        if (!::IsDialogMessageW(window, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    // `GetMessageW` has taken WM_QUIT off the queue; posting it again lets the caller's own loop
    // end with the same exit code.
    if (quit) ::PostQuitMessage(exitCode);
}

}  // namespace

void runWithProgressWindow(HWND owner, const std::wstring& caption,
                           const std::function<void(BatchProgress&)>& work) {
    // The worker uses `state` and `failure` by reference, so both must outlive it. `failure` needs
    // no lock, because it is read only after the join.
    ProgressState state;
    std::exception_ptr failure;
    const auto dialog = progressTemplate(caption);
    // Must come before the thread, which posts to this window. The dialog is modeless, so the
    // owner is disabled by hand.
    HWND window = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), dialog.get(), owner,
                                               progressProc, reinterpret_cast<LPARAM>(&state));
    if (owner != nullptr) ::EnableWindow(owner, FALSE);
    ::ShowWindow(window, SW_SHOW);
    std::thread worker([&] {
        try {
            work(state.progress);
        } catch (...) {
            failure = std::current_exception();
        }
        // Set before the post, so that the loop finds it true when the message wakes it.
        state.finished = true;
        // Wakes the loop below, which may be waiting for a message.
        ::PostMessageW(window, kWorkerFinished, 0, 0);
    });
    pumpUntilFinished(window, state);
    worker.join();
    // The owner first, so that it, not another program, becomes active again.
    if (owner != nullptr) ::EnableWindow(owner, TRUE);
    ::DestroyWindow(window);
    // Last, so that an exception leaves the owner enabled and no window behind.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace tembrix::platform
