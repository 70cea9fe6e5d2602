#pragma once

#include <windows.h>

namespace tembrix::app {

// The main dialog, built from the main dialog's template table: eight buttons that each
// run one batch command, a credit label, and the About item in the system menu. Returns
// when the dialog is closed.
void runMainDialog(HINSTANCE instance);

}  // namespace tembrix::app
