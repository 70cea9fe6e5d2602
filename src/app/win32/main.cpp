#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <objbase.h>

#include "app/win32/MainWindow.h"
#include "batch/TextLookup.h"
#include "platform/win32ui/InterfaceText.h"

// One showing of the main dialog is one run of the program.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    // The folder prompt is a COM object that wants a single-threaded apartment.
    const HRESULT com =
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    tembrix::batch::setTextLookup(&tembrix::platform::translate);
    tembrix::app::runMainDialog(instance);
    if (SUCCEEDED(com)) ::CoUninitialize();
    return 0;
}
