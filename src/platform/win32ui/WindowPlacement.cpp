/*
 * Works out where windows go: over their owner, or clear of other windows with the same caption,
 * and in both cases inside the monitor's work area. `moveInside` does the final move for both. A
 * message box gives its caller no handle before it shows, so `messageBoxOver` sets a hook for the
 * thread that catches the box's activation and centres it then. The hook and the owner pass
 * through thread-local variables, since the hook callback has no parameter for them.
 */
#include "platform/win32ui/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tembrix::platform {
namespace {

RECT workAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

void moveInside(HWND window, const RECT& work, int left, int top) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // On a work area from 0 to 1920 a window 400 wide may start from 0 to 1520. One 2000 wide
    // would give an upper bound of -80, below the lower one, which `std::clamp` does not allow;
    // the `std::max` makes it 0, so the left edge stays visible.
    left = std::clamp<int>(left, work.left, std::max(work.left, work.right - width));
    top = std::clamp<int>(top, work.top, std::max(work.top, work.bottom - height));
    ::SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box and its owner between MessageBoxW's call and the box's first activation; each
// thread shows one box at a time.
thread_local HHOOK boxHook = nullptr;
thread_local HWND boxOwner = nullptr;

LRESULT CALLBACK placeBoxOnActivation(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = boxHook;
    if (code == HCBT_ACTIVATE) {
        ::UnhookWindowsHookEx(hook);
        // Cleared to tell `messageBoxOver` that the hook is already gone.
        boxHook = nullptr;
        centreOver(reinterpret_cast<HWND>(wParam), boxOwner);
        return 0;
    }
    return ::CallNextHookEx(hook, code, wParam, lParam);
}

std::wstring captionOf(HWND window) {
    // One character more than the length, for the closing null; the resize then cuts the text to
    // what was really copied.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

struct Namesakes {
    HWND self;
    std::wstring caption;
    std::vector<POINT> corners;
};

BOOL CALLBACK noteNamesake(HWND window, LPARAM lParam) {
    auto& namesakes = *reinterpret_cast<Namesakes*>(lParam);
    // The enumeration covers the top-level windows of other processes too, so a second running
    // copy counts as a namesake.
    if (window != namesakes.self && ::IsWindowVisible(window) &&
        captionOf(window) == namesakes.caption) {
        RECT rect{};
        ::GetWindowRect(window, &rect);
        namesakes.corners.push_back({rect.left, rect.top});
    }
    return TRUE;
}

}  // namespace

void centreOver(HWND window, HWND owner) {
    // A minimised owner has no useful place on the screen, so the window stays where it is.
    if (owner == nullptr || ::IsIconic(owner)) return;
    RECT over{};
    RECT rect{};
    ::GetWindowRect(owner, &over);
    ::GetWindowRect(window, &rect);
    // An owner from 100 to 900 and a window 300 wide give (1000 - 300) / 2 = 350, so it spans 350
    // to 650.
    const int left = (over.left + over.right - (rect.right - rect.left)) / 2;
    const int top = (over.top + over.bottom - (rect.bottom - rect.top)) / 2;
    moveInside(window, workAreaOf(owner), left, top);
}

int messageBoxOver(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
    if (owner != nullptr) {
        boxOwner = owner;
        boxHook =
            ::SetWindowsHookExW(WH_CBT, placeBoxOnActivation, nullptr, ::GetCurrentThreadId());
    }
    const int answer = ::MessageBoxW(owner, text.c_str(), caption.c_str(), type);
    // Still set only if no activation came, for example because the box could not be created.
    if (boxHook != nullptr) ::UnhookWindowsHookEx(boxHook);
    boxHook = nullptr;
    return answer;
}

void offsetFromNamesakes(HWND window) {
    Namesakes namesakes{window, captionOf(window), {}};
    ::EnumWindows(noteNamesake, reinterpret_cast<LPARAM>(&namesakes));
    const int step = ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYSIZEFRAME) +
                     ::GetSystemMetrics(SM_CXPADDEDBORDER);
    RECT rect{};
    ::GetWindowRect(window, &rect);
    POINT corner{rect.left, rect.top};
    const auto taken = [&] {
        return std::ranges::any_of(namesakes.corners, [&](const POINT& other) {
            // Taken only when both distances are under a step. With a step of 30 and a namesake at
            // the same corner (100, 100), the window moves to (130, 130), where the distance of 30
            // no longer counts.
            return std::abs(other.x - corner.x) < step && std::abs(other.y - corner.y) < step;
        });
    };
    // The count bounds the search: two namesakes allow at most three moves, even if the last
    // corner is taken as well.
    for (std::size_t moves = 0; taken() && moves <= namesakes.corners.size(); ++moves) {
        corner.x += step;
        corner.y += step;
    }
    if (corner.x != rect.left) moveInside(window, workAreaOf(window), corner.x, corner.y);
}

}  // namespace tembrix::platform
