#include "platform/win32ui/SummaryWindow.h"

#include <shobjidl.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/AtomicFileWriter.h"
#include "platform/win32/WideText.h"
#include "platform/win32ui/ComReference.h"
#include "platform/win32ui/DialogTemplate.h"
#include "platform/win32ui/FileDialogChoice.h"
#include "platform/win32ui/InterfaceText.h"
#include "platform/win32ui/WindowPlacement.h"
#include "text/FillIn.h"

namespace tembrix::platform {
namespace {

constexpr int kIconId = 100;
constexpr int kTextId = 101;
constexpr int kListId = 102;
constexpr int kCopyId = 103;
constexpr int kSaveId = 104;

struct SummaryState {
    std::wstring caption;
    const Message& message;
};

// What the save button writes, and how the save prompt offers it: the check's report as CSV,
// else the details as a text list. The texts are translated where they stand, so that the
// translation tools find them.
struct SavedText {
    const std::string& content;
    std::string buttonText;
    std::string defaultName;
    std::string kind;
    const wchar_t* extension;
};

SavedText savedTextOf(const Message& message) {
    if (!message.csvReport.empty())
        return {message.csvReport, translate("SummaryWindow", "保存报告…"),
                translate("SummaryWindow", "检查报告.csv"), translate("SummaryWindow", "CSV 文件"),
                L"csv"};
    return {message.details, translate("SummaryWindow", "保存列表…"),
            translate("SummaryWindow", "运行详情.txt"), translate("SummaryWindow", "文本文件"),
            L"txt"};
}

std::string withWindowsLineEnds(const std::string& text) {
    std::string lines;
    for (const char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return lines;
}

DialogTemplate summaryTemplate(const SummaryState& state) {
    const DWORD listStyle = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                            WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP;
    // Read-only and without a border, an edit control looks like a label, but it can scroll
    // a text taller than the screen leaves room for.
    const DWORD textStyle = ES_MULTILINE | ES_READONLY;
    return DialogTemplate(
        state.caption, DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 320, 200,
        {
            {kIconId, L"STATIC", L"", SS_ICON, 7, 7, 21, 20},
            {kTextId, L"EDIT", widen(withWindowsLineEnds(state.message.text)), textStyle, 36, 7,
             277, 44},
            {kListId, L"EDIT", L"", listStyle, 7, 55, 306, 117},
            {kCopyId, L"BUTTON", widen(translate("SummaryWindow", "复制")),
             BS_PUSHBUTTON | WS_TABSTOP, 7, 179, 60, 14},
            {kSaveId, L"BUTTON", widen(savedTextOf(state.message).buttonText),
             BS_PUSHBUTTON | WS_TABSTOP, 71, 179, 60, 14},
            {IDOK, L"BUTTON", widen(translate("SummaryWindow", "确定")),
             BS_DEFPUSHBUTTON | WS_TABSTOP, 253, 179, 60, 14},
        });
}

void copyToClipboard(HWND window, const std::wstring& text) {
    if (!::OpenClipboard(window)) return;
    ::EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
        ::GlobalUnlock(memory);
        if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) ::GlobalFree(memory);
    }
    ::CloseClipboard();
}

std::filesystem::path chooseFile(HWND owner, const SavedText& saved,
                                 const std::filesystem::path& folder) {
    ComReference<IFileSaveDialog> dialog;
    if (FAILED(::CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IFileSaveDialog, reinterpret_cast<void**>(&dialog.pointer))))
        return {};
    const std::wstring kind = widen(saved.kind);
    const std::wstring pattern = std::wstring(L"*.") + saved.extension;
    const COMDLG_FILTERSPEC filter{kind.c_str(), pattern.c_str()};
    dialog.pointer->SetFileTypes(1, &filter);
    dialog.pointer->SetDefaultExtension(saved.extension);
    dialog.pointer->SetFileName(widen(saved.defaultName).c_str());
    // The run's folder; without one the dialog keeps to where the system would open it.
    ComReference<IShellItem> start;
    if (!folder.empty() &&
        SUCCEEDED(::SHCreateItemFromParsingName(folder.c_str(), nullptr, IID_IShellItem,
                                                reinterpret_cast<void**>(&start.pointer))))
        dialog.pointer->SetFolder(start.pointer);
    // Titled as the button that opened it, without the ellipsis, as on Linux.
    std::wstring title = widen(saved.buttonText);
    if (!title.empty() && title.back() == L'\u2026') title.pop_back();
    dialog.pointer->SetTitle(title.c_str());
    return chosenPath(*dialog.pointer, owner);
}

void saveText(HWND window, const SummaryState& state) {
    const SavedText saved = savedTextOf(state.message);
    const auto file = chooseFile(window, saved, state.message.folder);
    if (file.empty()) return;
    if (const auto error = writeListFile(file, saved.content)) {
        const std::string text =
            text::fillIn(translate("SummaryWindow", "无法保存列表：%1"), {error.message()});
        messageBoxOver(window, widen(text), state.caption, MB_OK | MB_ICONWARNING);
    }
}

// Where the control `id` lies in the window's client area.
RECT placeOf(HWND window, int id) {
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(window, id), &rect);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Moves a control by `dy` pixels, or makes it `dy` taller with `grow`.
void shiftControl(HWND window, int id, int dy, bool grow) {
    HWND control = ::GetDlgItem(window, id);
    const RECT rect = placeOf(window, id);
    if (grow)
        ::SetWindowPos(control, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top + dy,
                       SWP_NOMOVE | SWP_NOZORDER);
    else
        ::SetWindowPos(control, nullptr, rect.left, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

int heightOf(HWND window, int id) {
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(window, id), &rect);
    return static_cast<int>(rect.bottom - rect.top);
}

// The height of one line of the edit control `id`, in its font.
int lineHeightOf(HWND window, int id) {
    HWND control = ::GetDlgItem(window, id);
    HDC dc = ::GetDC(control);
    const HGDIOBJ old =
        ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return static_cast<int>(metrics.tmHeight);
}

// The height of the part of the edit control `id` that shows lines, its formatting rectangle.
int linesHeightOf(HWND window, int id) {
    RECT lines{};
    ::SendDlgItemMessageW(window, id, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&lines));
    return static_cast<int>(lines.bottom - lines.top);
}

// How much taller the text must be to show all of its lines as the control wraps them.
int missingTextHeight(HWND window) {
    const auto count =
        static_cast<int>(::SendDlgItemMessageW(window, kTextId, EM_GETLINECOUNT, 0, 0));
    return std::max(0, count * lineHeightOf(window, kTextId) - linesHeightOf(window, kTextId));
}

// The height at which the edit control `id` still shows `lines` lines: its frame, scroll bar
// and margins, and the lines in its font.
int heightForLines(HWND window, int id, int lines) {
    const int frame = heightOf(window, id) - linesHeightOf(window, id);
    return frame + lines * lineHeightOf(window, id);
}

// The controls from top to bottom; the buttons share the last row.
constexpr int kStack[] = {kTextId, kListId, kCopyId, kSaveId, IDOK};

// Makes the control `id` `dy` pixels taller (lower for a negative `dy`) and moves the
// controls below it with its bottom edge.
void growControl(HWND window, int id, int dy) {
    shiftControl(window, id, dy, true);
    for (auto below = std::find(std::begin(kStack), std::end(kStack), id) + 1;
         below != std::end(kStack); ++below)
        shiftControl(window, *below, dy, false);
}

// The text shows every line: the check's closing message gives a line to each problem it
// found, and none of them may be cut off. The window grows with it.
void fitText(HWND window) {
    const int missing = missingTextHeight(window);
    if (missing == 0) return;
    growControl(window, kTextId, missing);
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top + missing,
                   SWP_NOMOVE | SWP_NOZORDER);
}

// The fewest lines the details list keeps, so that its files can be read and scrolled through
// however many lines the text has.
constexpr int kListLinesKept = 6;

// Takes `excess` pixels of height from the list down to a few lines of it, then from the
// text, which then scrolls; the buttons move up with them.
void giveUpHeight(HWND window, int excess) {
    const int listShare = std::min(
        excess,
        std::max(0, heightOf(window, kListId) - heightForLines(window, kListId, kListLinesKept)));
    growControl(window, kListId, -listShare);
    const int textShare = excess - listShare;
    if (textShare <= 0) return;
    growControl(window, kTextId, -textShare);
    HWND text = ::GetDlgItem(window, kTextId);
    ::SetWindowLongPtrW(text, GWL_STYLE, ::GetWindowLongPtrW(text, GWL_STYLE) | WS_VSCROLL);
    ::SetWindowPos(text, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

// On a screen too low for the window at this resolution the list, and then the text, give up
// the height, so the buttons always show.
void keepOnScreen(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const int excess = (rect.bottom - rect.top) - (work.bottom - work.top);
    if (excess > 0) {
        giveUpHeight(window, excess);
        rect.bottom -= excess;
    }
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int left = std::clamp<int>(rect.left, work.left, std::max(work.left, work.right - width));
    const int top = std::clamp<int>(rect.top, work.top, std::max(work.top, work.bottom - height));
    ::SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER);
}

// The list opens where the first file's name is, not scrolled to the end of a long line.
void showListFromItsStart(HWND window) {
    HWND list = ::GetDlgItem(window, kListId);
    ::SendMessageW(list, EM_SETSEL, 0, 0);
    ::SendMessageW(list, EM_SCROLLCARET, 0, 0);
    ::SendMessageW(list, WM_HSCROLL, SB_LEFT, 0);
    ::SendMessageW(list, WM_VSCROLL, SB_TOP, 0);
}

// A warning shows its icon; any other message starts its text where the icon would be, as a
// message box without an icon does.
void showIcon(HWND window, const SummaryState& state) {
    if (!state.message.warning) {
        const RECT icon = placeOf(window, kIconId);
        const RECT text = placeOf(window, kTextId);
        ::SetWindowPos(::GetDlgItem(window, kTextId), nullptr, icon.left, text.top,
                       text.right - icon.left, text.bottom - text.top, SWP_NOZORDER);
        return;
    }
    ::SendDlgItemMessageW(window, kIconId, STM_SETICON,
                          reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_WARNING)), 0);
    ::MessageBeep(MB_ICONWARNING);
}

INT_PTR CALLBACK summaryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<SummaryState*>(::GetWindowLongPtrW(window, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            ::SetWindowLongPtrW(window, DWLP_USER, lParam);
            state = reinterpret_cast<SummaryState*>(lParam);
            showIcon(window, *state);
            ::SetDlgItemTextW(window, kListId,
                              widen(withWindowsLineEnds(state->message.details)).c_str());
            fitText(window);
            centreOver(window, ::GetWindow(window, GW_OWNER));
            keepOnScreen(window);
            ::SetFocus(::GetDlgItem(window, IDOK));
            showListFromItsStart(window);
            return FALSE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case kCopyId:
                    copyToClipboard(window, widen(withWindowsLineEnds(state->message.details)));
                    return TRUE;
                case kSaveId:
                    saveText(window, *state);
                    return TRUE;
                case IDOK:
                case IDCANCEL:
                    ::EndDialog(window, LOWORD(wParam));
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

void showSummaryWindow(HWND owner, const std::wstring& caption, const Message& message) {
    SummaryState state{caption, message};
    const auto dialog = summaryTemplate(state);
    ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), dialog.get(), owner, summaryProc,
                              reinterpret_cast<LPARAM>(&state));
}

std::error_code writeListFile(const std::filesystem::path& file, const std::string& text) {
    const std::string lines =
        withWindowsLineEnds(text.empty() || text.back() == '\n' ? text : text + "\n");
    AtomicFileWriter writer(file);
    if (auto error = writer.open()) return error;
    if (auto error = writer.write(lines.data(), lines.size())) return error;
    return writer.commit();
}

}  // namespace tembrix::platform
