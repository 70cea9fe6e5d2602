/*
 * Paints a push button by hand and tells whether its caption needs an ellipsis. Painting draws the
 * face first, then the caption over it, then the focus rectangle. Painting and measuring take the
 * text area, font and caption from the same sources, so that captionIsCut() agrees with what is
 * drawn; a change to one must be made in the other.
 */
#include "app/win32/ElidingButtonPainter.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <string>

namespace tembrix::app {
namespace {

// The margin between the button's edge and its text, in pixels at 96 dpi.
constexpr int kTextMargin = 4;

std::wstring captionOf(HWND button) {
    // The length excludes the terminating null, so the buffer holds one more and is then cut to
    // what was copied.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(button)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(button, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT textArea(HWND button, RECT rect) {
    // At 144 dpi the margin is 4 * 144 / 96 = 6 pixels.
    const int margin = ::MulDiv(kTextMargin, static_cast<int>(::GetDpiForWindow(button)), 96);
    ::InflateRect(&rect, -margin, -margin);
    return rect;
}

void paintFace(const DRAWITEMSTRUCT& item) {
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool disabled = item.itemState & ODS_DISABLED;
    // No theme handle means visual styles are off, and the classic frame is drawn instead.
    if (HTHEME theme = ::OpenThemeData(item.hwndItem, L"BUTTON")) {
        // Disabled wins over pressed, and pressed over focused.
        const int state = disabled                       ? PBS_DISABLED
                          : pressed                      ? PBS_PRESSED
                          : (item.itemState & ODS_FOCUS) ? PBS_DEFAULTED
                                                         : PBS_NORMAL;
        ::DrawThemeBackground(theme, item.hDC, BP_PUSHBUTTON, state, &item.rcItem, nullptr);
        ::CloseThemeData(theme);
        return;
    }
    RECT face = item.rcItem;
    ::DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
}

}  // namespace

void paintElidingButton(const DRAWITEMSTRUCT& item) {
    paintFace(item);
    RECT text = textArea(item.hwndItem, item.rcItem);
    // Moves the caption with the pressed face.
    if (item.itemState & ODS_SELECTED) ::OffsetRect(&text, 1, 1);
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = ::SelectObject(item.hDC, font);
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC,
                   ::GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    const std::wstring caption = captionOf(item.hwndItem);
    ::DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    ::SelectObject(item.hDC, oldFont);
    if (item.itemState & ODS_FOCUS) {
        RECT focus = textArea(item.hwndItem, item.rcItem);
        ::InflateRect(&focus, 1, 1);
        ::DrawFocusRect(item.hDC, &focus);
    }
}

bool captionIsCut(HWND button) {
    RECT client{};
    ::GetClientRect(button, &client);
    const RECT area = textArea(button, client);
    HDC dc = ::GetDC(button);
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(button, WM_GETFONT, 0, 0));
    // A fresh device context has the system font, which would give the wrong width.
    const HGDIOBJ oldFont = ::SelectObject(dc, font);
    const std::wstring caption = captionOf(button);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(button, dc);
    // A caption exactly as wide as the area fits: 80 in 80 is whole, 81 is cut.
    return size.cx > area.right - area.left;
}

}  // namespace tembrix::app
