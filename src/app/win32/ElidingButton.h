#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tembrix::app {

// How a caption is set on its button: on one line where it fits, else on two of about even
// width (see evenCaptionBreak); in the button's font, or, where two lines do not fit either,
// in a smaller one. `font` is owned when `owned` is set.
struct CaptionLayout {
    std::vector<std::wstring> lines;
    HFONT font = nullptr;
    bool owned = false;
    bool fits = false;  // false only when even the smallest font would cut it

    CaptionLayout() = default;
    CaptionLayout(const CaptionLayout&) = delete;
    CaptionLayout& operator=(const CaptionLayout&) = delete;
    ~CaptionLayout();
};

// The layout of `button`'s caption within its text area, measured on `dc`.
void layOutCaption(HWND button, HDC dc, CaptionLayout& layout);

// The part of a button's client rectangle its caption may use.
RECT captionArea(HWND button);

// Draws an owner-drawn push button with its caption laid out as above, centred; in the
// system's visual style where there is one.
void paintElidingButton(const DRAWITEMSTRUCT& item);

// Whether the button's caption cannot be shown whole even in the smallest font.
bool captionIsCut(HWND button);

}  // namespace tembrix::app
