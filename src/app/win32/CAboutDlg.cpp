/*
 * Builds the About box as an in-memory dialog template and runs it modally, with a dialog
 * procedure that needs no state.
 */
#include "app/win32/CAboutDlg.h"

#include "app/AboutDialogTemplate.h"
#include "app/win32/TemplateControls.h"
#include "platform/win32/WideText.h"
#include "platform/win32ui/DialogTemplate.h"
#include "platform/win32ui/InterfaceText.h"

namespace tembrix::app {
namespace {

// Returning TRUE for WM_INITDIALOG lets Windows set the initial focus. IDCANCEL also arrives for
// Escape and the close box, so those end the box too.
INT_PTR CALLBACK aboutProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        ::EndDialog(window, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void CAboutDlg::exec() const {
    const platform::DialogTemplate dialog(
        platform::widen(platform::translate("app", kAboutDialogCaption)),
        DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, kAboutDialogWidth,
        kAboutDialogHeight, templateControlItems(kAboutDialogControls));
    ::DialogBoxIndirectParamW(instance_, dialog.get(), owner_, aboutProc, 0);
}

}  // namespace tembrix::app
