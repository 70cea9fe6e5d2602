#pragma once

#include <windows.h>

namespace tembrix::app {

// The About box, modal over `owner`, built from the About template table.
void runAboutBox(HINSTANCE instance, HWND owner);

}  // namespace tembrix::app
