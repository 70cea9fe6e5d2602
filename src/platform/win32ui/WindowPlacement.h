#pragma once

#include <windows.h>

#include <string>

namespace tembrix::platform {

// Moves `window` so that its middle is over that of `owner`, kept inside the work area of the
// owner's screen; where there is no owner it stays as it is.
void centreOver(HWND window, HWND owner);

// A message box owned by `owner` and shown over it: MessageBoxW places its box in the middle
// of the screen, whatever its owner.
int messageBoxOver(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type);

// Moves a new top-level `window` off where another window of the same caption stands (a
// second copy of the program), down and right by a caption's height as Windows cascades new
// windows, as often as it takes.
void offsetFromNamesakes(HWND window);

}  // namespace tembrix::platform
