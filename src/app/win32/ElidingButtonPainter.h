#pragma once

#include <windows.h>

namespace tembrix::app {

// Draws an owner-drawn push button with its caption centred on one line, cut with an
// ellipsis at its end when it does not fit; in the system's visual style where there is one.
void paintElidingButton(const DRAWITEMSTRUCT& item);

// Whether the button's caption is wider than its text area, so that it shows cut.
bool captionIsCut(HWND button);

}  // namespace tembrix::app
