/*
 * Lays out and paints the captions of owner-drawn buttons. The layout is worked out afresh for
 * each paint and each captionIsCut call, with nothing cached between them, so a new size, font or
 * text counts from the next call on. One layout carries the lines, the font that goes with them
 * and whether that font must be deleted.
 */
#include "app/win32/ElidingButton.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>

#include "app/CaptionBreak.h"

namespace tembrix::app {
namespace {

// The margin between the button's edge and its text, in pixels at 96 dpi.
constexpr int kTextMargin = 4;
// The sizes tried, in percent of the button's own font, before a caption is cut.
constexpr int kFontPercents[] = {100, 90, 80, 70, 60};

std::wstring captionOf(HWND button) {
    // Room is made for the terminating null, and the string is then cut to the count
    // GetWindowTextW reports, since the announced length may be larger than the text.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(button)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(button, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT textArea(HWND button, RECT rect) {
    // At 144 dpi the margin of 4 becomes 6 pixels.
    const int margin = ::MulDiv(kTextMargin, static_cast<int>(::GetDpiForWindow(button)), 96);
    ::InflateRect(&rect, -margin, -margin);
    return rect;
}

int widthOf(HDC dc, const std::wstring& text) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

std::vector<std::wstring> linesFor(HDC dc, const std::wstring& caption, int width) {
    if (widthOf(dc, caption) <= width) return {caption};
    // On Windows wchar_t is a UTF-16 unit, so this copy has the same indices as the caption and
    // the offsets returned can be used on either.
    const std::u16string characters(caption.begin(), caption.end());
    const auto at = evenCaptionBreak(characters, [&](std::size_t begin, std::size_t end) {
        return widthOf(dc, caption.substr(begin, end - begin));
    });
    if (!at) return {caption};
    // What lies between the two offsets, such as a space at the break, is left out of both lines.
    return {caption.substr(0, at->firstEnd), caption.substr(at->secondBegin)};
}

bool linesFit(HDC dc, const std::vector<std::wstring>& lines, const RECT& area) {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    // The line step is tmHeight, the same as in drawLines, so what passes here also fits when
    // drawn.
    const auto height = static_cast<int>(lines.size()) * metrics.tmHeight;
    return height <= area.bottom - area.top &&
           std::all_of(lines.begin(), lines.end(), [&](const std::wstring& line) {
               return widthOf(dc, line) <= area.right - area.left;
           });
}

// Scaling keeps the sign of lfHeight, which tells character height from cell height: -20 at 90
// percent becomes -18. The caller owns the new font.
HFONT scaledFont(HFONT font, int percent) {
    LOGFONTW description{};
    ::GetObjectW(font, sizeof description, &description);
    description.lfHeight = ::MulDiv(description.lfHeight, percent, 100);
    description.lfWidth = ::MulDiv(description.lfWidth, percent, 100);
    return ::CreateFontIndirectW(&description);
}

void paintFace(const DRAWITEMSTRUCT& item) {
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool disabled = item.itemState & ODS_DISABLED;
    if (HTHEME theme = ::OpenThemeData(item.hwndItem, L"BUTTON")) {
        // Disabled wins over pressed, and pressed over focused. Without an open theme the classic
        // frame below is drawn instead.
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

void drawLines(HDC dc, const std::vector<std::wstring>& lines, RECT area) {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    const int height = static_cast<int>(lines.size()) * metrics.tmHeight;
    RECT line = area;
    // The block of lines is centred vertically: two lines of 15 in an area 40 high start 5 below
    // its top.
    line.top = area.top + (area.bottom - area.top - height) / 2;
    // A line that is too wide ends in an ellipsis. DT_NOPREFIX draws an ampersand as itself,
    // matching the measured width, which counts it as a character.
    for (const auto& text : lines) {
        line.bottom = line.top + metrics.tmHeight;
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &line,
                    DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        line.top = line.bottom;
    }
}

}  // namespace

CaptionLayout::~CaptionLayout() {
    // The button's own font belongs to the button's creator, so only a font made by scaledFont is
    // deleted.
    if (owned) ::DeleteObject(font);
}

RECT captionArea(HWND button) {
    RECT client{};
    ::GetClientRect(button, &client);
    return textArea(button, client);
}

// Expects a fresh layout, because the font in it is overwritten without being released.
void layOutCaption(HWND button, HDC dc, CaptionLayout& layout) {
    const auto ownFont = reinterpret_cast<HFONT>(::SendMessageW(button, WM_GETFONT, 0, 0));
    const std::wstring caption = captionOf(button);
    const RECT area = captionArea(button);
    for (const int percent : kFontPercents) {
        HFONT font = percent == 100 ? ownFont : scaledFont(ownFont, percent);
        // The previous font is put back before this one may be deleted, as a font must not be
        // deleted while selected into a device context.
        const HGDIOBJ old = ::SelectObject(dc, font);
        auto lines = linesFor(dc, caption, area.right - area.left);
        const bool fits = linesFit(dc, lines, area);
        ::SelectObject(dc, old);
        // The smallest size is kept even when it does not fit; fits then stays false and drawLines
        // cuts the lines.
        const bool last = percent == kFontPercents[std::size(kFontPercents) - 1];
        if (fits || last) {
            layout.lines = std::move(lines);
            layout.font = font;
            layout.owned = percent != 100;
            layout.fits = fits;
            return;
        }
        if (percent != 100) ::DeleteObject(font);
    }
}

void paintElidingButton(const DRAWITEMSTRUCT& item) {
    paintFace(item);
    RECT text = textArea(item.hwndItem, item.rcItem);
    // The text moves with the pressed face, while its area keeps the size that was measured.
    if (item.itemState & ODS_SELECTED) ::OffsetRect(&text, 1, 1);
    CaptionLayout layout;
    layOutCaption(item.hwndItem, item.hDC, layout);
    const HGDIOBJ oldFont = ::SelectObject(item.hDC, layout.font);
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC,
                   ::GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    drawLines(item.hDC, layout.lines, text);
    ::SelectObject(item.hDC, oldFont);
    if (item.itemState & ODS_FOCUS) {
        // The focus frame starts from the unshifted area, so it stays in place while the button is
        // pressed.
        RECT focus = textArea(item.hwndItem, item.rcItem);
        ::InflateRect(&focus, 1, 1);
        ::DrawFocusRect(item.hDC, &focus);
    }
}

bool captionIsCut(HWND button) {
    HDC dc = ::GetDC(button);
    CaptionLayout layout;
    layOutCaption(button, dc, layout);
    ::ReleaseDC(button, dc);
    return !layout.fits;
}

}  // namespace tembrix::app
