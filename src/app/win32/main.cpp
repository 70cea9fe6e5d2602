#include <windows.h>

#include "app/win32/CTembrixApp.h"

// One showing of the main dialog is one run of the program.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    tembrix::app::CTembrixApp app(instance);
    app.InitInstance();
    return 0;
}
