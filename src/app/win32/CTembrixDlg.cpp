/*
 * Runs the main window as a modal dialog whose procedure forwards messages to the object stored in
 * the window. Setup fills the controls from the remembered choices, and later notifications write
 * changes back to them. Clicks, Enter on a focused button and dropped folders are all resolved
 * with bindingFor to a command button and passed to handle. The batch then runs with the dialog's
 * own settings store and trash.
 */
#include "app/win32/CTembrixDlg.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <tuple>

#include "app/MainDialogTemplate.h"
#include "app/win32/CAboutDlg.h"
#include "app/win32/ElidingButton.h"
#include "app/win32/TemplateControls.h"
#include "batch/FolderBatchCommand.h"
#include "batch/RunFolderBatch.h"
#include "platform/DroppedPath.h"
#include "platform/win32/WideText.h"
#include "platform/win32ui/InterfaceText.h"
#include "platform/win32ui/Win32UserInterface.h"
#include "platform/win32ui/WindowPlacement.h"
#include "text/FillIn.h"

namespace tembrix::app {
namespace {

void appendAboutItem(HWND window) {
    // With FALSE, GetSystemMenu returns this window's own copy of the menu, so the added item does
    // not show up in other windows.
    if (HMENU menu = ::GetSystemMenu(window, FALSE)) {
        ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        const std::wstring item =
            platform::widen(platform::translate("app", "关于 Tembrix(&A)..."));
        ::AppendMenuW(menu, MF_STRING, batch::IDM_ABOUTBOX, item.c_str());
    }
}

void setIcons(HWND window, HINSTANCE instance) {
    for (const auto& [which, metricX, metricY] :
         {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON},
          std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
        // LR_SHARED leaves the icons owned by the system, so nothing here has to destroy them
        // after WM_SETICON.
        const HANDLE icon =
            ::LoadImageW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                         ::GetSystemMetrics(metricX), ::GetSystemMetrics(metricY), LR_SHARED);
        ::SendMessageW(window, WM_SETICON, static_cast<WPARAM>(which),
                       reinterpret_cast<LPARAM>(icon));
    }
}

// A button whose caption shows cut gets the whole caption as its tooltip. The tooltip window
// belongs to the dialog, which destroys it.
void addCaptionTooltips(HWND window, HINSTANCE instance) {
    HWND tooltip = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                     window, nullptr, instance, nullptr);
    for (const auto& control : mainDialogControls()) {
        if (control.kind != ControlKind::ElidingButton) continue;
        HWND button = ::GetDlgItem(window, control.id);
        // The check measures the button as it stands now, so the fonts and sizes must already be
        // in place when this runs.
        if (!captionIsCut(button)) continue;
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // TTF_IDISHWND makes uId a window handle rather than a number, and TTF_SUBCLASS lets the
        // tooltip watch the button's mouse messages without the dialog relaying them.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window;
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        // The text is not stored in the tooltip: it asks the dialog through TTN_GETDISPINFOW,
        // which showTooltipText answers.
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        ::SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// Fills a list with `values`, each shown as `text(value)`, and selects `chosen`.
template <typename Values, typename Text>
void fillList(HWND list, const Values& values, int chosen, Text text) {
    for (const int value : values) {
        const std::wstring shown = text(value);
        // The returned index is where the list really put the item, which matters if the list
        // sorts. The number itself goes into the item data, so listChoice can read it back without
        // parsing the translated text.
        const auto index =
            ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        ::SendMessageW(list, CB_SETITEMDATA, static_cast<WPARAM>(index), value);
        // CB_SETCURSEL sends no CBN_SELCHANGE, so filling a list does not write the choice back.
        // If no value equals the chosen one, this leaves the selection alone.
        if (value == chosen) ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

// The value of a list's selected item, if one is selected.
std::optional<int> listChoice(HWND window, int listId) {
    HWND list = ::GetDlgItem(window, listId);
    const auto index = ::SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return std::nullopt;
    return static_cast<int>(::SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

void showVoiceOptions(HWND window, const batch::UserChoices& choices) {
    ::CheckDlgButton(window, batch::IDC_MONO, choices.mono() ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(window, batch::IDC_EVEN_LOUDNESS,
                     choices.evenLoudness() ? BST_CHECKED : BST_UNCHECKED);
    fillList(::GetDlgItem(window, batch::IDC_LOUDNESS_TARGET), batch::UserChoices::kLoudnessTargets,
             choices.loudnessTarget(), [](int lufs) { return std::to_wstring(lufs) + L" LUFS"; });
    ::CheckDlgButton(window, batch::IDC_LIMIT_PEAKS,
                     choices.limitPeaks() ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(window, batch::IDC_REDUCE_NOISE,
                     choices.reduceNoise() ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(window, batch::IDC_TRIM_SILENCE,
                     choices.trimSilence() ? BST_CHECKED : BST_UNCHECKED);
    // The item data stays in milliseconds; only the shown text goes through padSeconds.
    fillList(::GetDlgItem(window, batch::IDC_TRIM_PAD), batch::UserChoices::kTrimPads,
             choices.trimPad(), [](int ms) {
                 return platform::widen(text::fillIn(platform::translate("MainDialog", "%1 秒"),
                                                     {batch::padSeconds(ms)}));
             });
}

// The check boxes and the lists show the remembered choices.
void showChoices(HWND window, const batch::UserChoices& choices) {
    ::CheckDlgButton(window, batch::IDC_INCLUDE_SUBFOLDERS,
                     choices.includeSubfolders() ? BST_CHECKED : BST_UNCHECKED);
    fillList(::GetDlgItem(window, batch::IDC_BIT_RATE), batch::UserChoices::kBitRates,
             choices.bitRate(), [](int rate) {
                 // Rates are kept in bits per second, so 128000 would be shown as 128.
                 return platform::widen(text::fillIn(platform::translate("MainDialog", "%1 kbps"),
                                                     {std::to_string(rate / 1000)}));
             });
    showVoiceOptions(window, choices);
}

bool isChecked(HWND window, int id) {
    return ::IsDlgButtonChecked(window, id) == BST_CHECKED;
}

// Remembers what the user changed in a check box or a list.
void keepChoice(HWND window, batch::UserChoices& choices, int id) {
    // An id that matches none of these tests changes nothing, so the caller may pass the id of any
    // control. A list without a selection keeps the choice remembered before.
    if (id == batch::IDC_INCLUDE_SUBFOLDERS) choices.setIncludeSubfolders(isChecked(window, id));
    if (id == batch::IDC_MONO) choices.setMono(isChecked(window, id));
    if (id == batch::IDC_EVEN_LOUDNESS) choices.setEvenLoudness(isChecked(window, id));
    if (id == batch::IDC_BIT_RATE)
        if (const auto rate = listChoice(window, id)) choices.setBitRate(*rate);
    if (id == batch::IDC_LOUDNESS_TARGET)
        if (const auto lufs = listChoice(window, id)) choices.setLoudnessTarget(*lufs);
    if (id == batch::IDC_LIMIT_PEAKS) choices.setLimitPeaks(isChecked(window, id));
    if (id == batch::IDC_REDUCE_NOISE) choices.setReduceNoise(isChecked(window, id));
    if (id == batch::IDC_TRIM_SILENCE) choices.setTrimSilence(isChecked(window, id));
    if (id == batch::IDC_TRIM_PAD)
        if (const auto ms = listChoice(window, id)) choices.setTrimPad(*ms);
}

void showTooltipText(NMTTDISPINFOW& info) {
    // The tooltip reads the text through the pointer after this function has returned, so the
    // buffer must outlive the call. The next request overwrites it.
    static std::wstring text;
    // idFrom holds the button's handle because the tool was added with TTF_IDISHWND.
    HWND button = reinterpret_cast<HWND>(info.hdr.idFrom);
    // The extra character is room for the terminating null, which GetWindowTextW writes but leaves
    // out of its count; the resize then trims the string to what was copied.
    text.assign(static_cast<std::size_t>(::GetWindowTextLengthW(button)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(button, text.data(), static_cast<int>(text.size()))));
    info.lpszText = text.data();
}

}  // namespace

// choices_ is initialised from settings_, so settings_ has to stay declared before it in the
// class.
CTembrixDlg::CTembrixDlg(HINSTANCE instance) : instance_(instance) {}

// The object's address travels as the last argument and comes back as lParam of WM_INITDIALOG,
// where dialogProc stores it. The object must therefore live until this modal call returns.
void CTembrixDlg::exec() {
    const platform::DialogTemplate dialog(platform::widen(kMainDialogCaption),
                                          DS_CENTER | WS_POPUP | WS_VISIBLE | WS_CAPTION |
                                              WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX,
                                          WS_EX_APPWINDOW, kMainDialogWidth, kMainDialogHeight,
                                          templateControlItems(mainDialogControls()));
    ::DialogBoxIndirectParamW(instance_, dialog.get(), nullptr, dialogProc,
                              reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CTembrixDlg::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<CTembrixDlg*>(lParam)->window_ = window;
    }
    // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG. The slot is still null then,
    // and FALSE leaves them to the default handling.
    auto* dialog = reinterpret_cast<CTembrixDlg*>(::GetWindowLongPtrW(window, DWLP_USER));
    return dialog != nullptr ? dialog->onMessage(message, wParam, lParam) : FALSE;
}

// TRUE tells the dialog manager that a message was handled, FALSE asks for its default processing.
// For WM_INITDIALOG, TRUE instead lets it give the focus to the first suitable control.
INT_PTR CTembrixDlg::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog();
            return TRUE;
        case WM_DROPFILES:
            OnDropFiles(reinterpret_cast<HDROP>(wParam));
            return TRUE;
        case WM_SYSCOMMAND:
            return OnSysCommand(static_cast<unsigned>(wParam)) ? TRUE : FALSE;
        case WM_CONTEXTMENU:
            // Screen coordinates are signed: on a monitor left of the primary one x is negative,
            // which LOWORD would turn into a large positive number.
            OnContextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return TRUE;
        case WM_DRAWITEM:
            paintElidingButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_NOTIFY:
            // Other notifications are left to the default handling; only the tooltip's request for
            // text is answered here.
            if (reinterpret_cast<NMHDR*>(lParam)->code != TTN_GETDISPINFOW) return FALSE;
            showTooltipText(*reinterpret_cast<NMTTDISPINFOW*>(lParam));
            return TRUE;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

void CTembrixDlg::OnInitDialog() {
    // dialogProc has set window_ before this runs, and the steps below depend on it.
    appendAboutItem(window_);
    setIcons(window_, instance_);
    addCaptionTooltips(window_, instance_);
    showChoices(window_, choices_);
    ::DragAcceptFiles(window_, TRUE);
    platform::offsetFromNamesakes(window_);
}

bool CTembrixDlg::OnSysCommand(unsigned commandId) {
    // Windows uses the low four bits of a system command internally, so they are masked off before
    // comparing: 0xF063 would become 0xF060. IDM_ABOUTBOX must have those bits clear itself, or it
    // could not match.
    if ((commandId & 0xFFF0) != batch::IDM_ABOUTBOX) return false;
    CAboutDlg about(instance_, window_);
    about.exec();
    return true;
}

void CTembrixDlg::OnContextMenu(POINT at) {
    // From the keyboard (Shift+F10, the menu key) the menu opens at the window's corner.
    if (at.x == -1 && at.y == -1) {
        RECT frame{};
        ::GetWindowRect(window_, &frame);
        at = {frame.left, frame.top};
    }
    HMENU menu = ::CreatePopupMenu();
    const std::wstring close = platform::widen(platform::translate("app", "关闭(&C)"));
    const std::wstring about = platform::widen(platform::translate("app", "关于 Tembrix(&A)..."));
    ::AppendMenuW(menu, MF_STRING, SC_CLOSE, close.c_str());
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, batch::IDM_ABOUTBOX, about.c_str());
    // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND. Zero means
    // the menu was dismissed without a choice.
    const UINT chosen = static_cast<UINT>(
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    ::DestroyMenu(menu);
    // Both items go through WM_SYSCOMMAND, so Close takes the same path as the close box and About
    // reaches OnSysCommand. Posting lets this handler return first.
    if (chosen != 0) ::PostMessageW(window_, WM_SYSCOMMAND, chosen, 0);
}

// Enter reaches an owner-drawn button as the dialog's OK command, not as its click; it
// clicks the focused command button, as it would a standard one. Anywhere else Enter does
// nothing: the window has no default command, and only Escape or the close box end it.
void CTembrixDlg::OnCommand(int id, int notification) {
    if (id == IDOK) {
        // Without a command button in focus, bindingFor gives null and the key press is dropped.
        if (const auto* focused = bindingFor(::GetDlgCtrlID(::GetFocus()))) handle(*focused);
        return;
    }
    // Escape and the close box both arrive as IDCANCEL, and ending the dialog here is what makes
    // exec return.
    if (id == IDCANCEL) {
        ::EndDialog(window_, id);
    } else if (const auto* button = bindingFor(id); button && notification == BN_CLICKED) {
        // Command buttons are tried before the choices, so a click on one does not reach
        // keepChoice.
        handle(*button);
    } else if (notification == BN_CLICKED || notification == CBN_SELCHANGE) {
        keepChoice(window_, choices_, id);
    }
}

// A folder, or a file standing for its folder, dropped onto a command button runs that
// command there without the folder prompt.
void CTembrixDlg::OnDropFiles(HDROP drop) {
    POINT point{};
    ::DragQueryPoint(drop, &point);
    // DragQueryPoint gives client coordinates, which is what ChildWindowFromPoint expects. Outside
    // the child windows it returns the dialog itself, or null beyond the client area.
    const int id = ::GetDlgCtrlID(::ChildWindowFromPoint(window_, point));
    // With a null buffer DragQueryFileW returns the length without the terminating null, hence the
    // added one. Index 0 means that just the first of several dropped items is used.
    std::wstring name(static_cast<std::size_t>(::DragQueryFileW(drop, 0, nullptr, 0)) + 1, L'\0');
    name.resize(::DragQueryFileW(drop, 0, name.data(), static_cast<UINT>(name.size())));
    ::DragFinish(drop);
    // The name has been copied by now, so the drop handle can already be released and is not held
    // during a long batch run.
    const auto* button = bindingFor(id);
    if (!button || name.empty()) return;
    const auto folder = platform::folderOfDroppedPath(name);
    // An empty folder means the path gave nothing usable, and the drop is ignored.
    if (!folder.empty()) handle(*button, folder);
}

void CTembrixDlg::OnCommandButton(std::uint16_t buttonId, const std::filesystem::path& folder) {
    platform::Win32UserInterface ui(window_);
    // The environment only points at settings_ and trash_, which belong to the dialog and so
    // outlast the run.
    batch::BatchEnvironment environment = batch::defaultBatchEnvironment();
    environment.settings = &settings_;
    environment.trash = &trash_;
    // Nothing may unwind through the window procedure: a failure becomes a message.
    try {
        batch::RunFolderBatch(batch::commandForButton(buttonId), ui, environment, folder);
    } catch (const std::exception& error) {
        ui.showMessage(platform::Message(error.what(), {}, true));
    }
}

}  // namespace tembrix::app
