/*
 * Sets up process-wide services around the main dialog's run: common controls and COM first, then
 * the text lookup used by the batch code. The destructor undoes the lookup and COM in reverse
 * order.
 */
#include "app/win32/CTembrixApp.h"

#include <commctrl.h>
#include <objbase.h>

#include "app/win32/CTembrixDlg.h"
#include "batch/TextLookup.h"
#include "platform/win32ui/InterfaceText.h"

namespace tembrix::app {
namespace {

HRESULT prepareControlsAndApartment() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    return ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
}

}  // namespace

CTembrixApp::CTembrixApp(HINSTANCE instance)
    : instance_(instance), com_(prepareControlsAndApartment()) {
    batch::setTextLookup(&platform::translate);
}

CTembrixApp::~CTembrixApp() {
    batch::setTextLookup(nullptr);
    // S_FALSE counts as success here and also needs its matching CoUninitialize.
    if (SUCCEEDED(com_)) ::CoUninitialize();
}

bool CTembrixApp::InitInstance() {
    CTembrixDlg dialog(instance_);
    dialog.exec();
    return false;
}

}  // namespace tembrix::app
