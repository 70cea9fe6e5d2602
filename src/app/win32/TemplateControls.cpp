/*
 * Turns a dialog's table of controls into the items Windows creates them from.
 * templateControlItems sorts a copy of the table into reading order, then hands each entry to
 * itemFor, which picks the window class and style for its kind and translates its caption. Windows
 * tabs through controls in their order of creation, so the order of the result matters as much as
 * its contents.
 */
#include "app/win32/TemplateControls.h"

#include <algorithm>

#include "platform/win32/WideText.h"
#include "platform/win32ui/InterfaceText.h"

namespace tembrix::app {
namespace {

// Factor from a combo box's height in the layout to the height put in its item: 14 units give 112.
constexpr int kComboListRows = 8;

// Starts from a STATIC without style, a class that Label and Icon keep. Each case sets the whole
// style, so a new kind needs its own.
platform::DialogItem itemFor(const ControlTemplate& control) {
    platform::DialogItem item{
        control.id,
        L"STATIC",
        platform::widen(platform::translate(control.textContext, control.caption)),
        0,
        static_cast<short>(control.rect.x),
        static_cast<short>(control.rect.y),
        static_cast<short>(control.rect.width),
        static_cast<short>(control.rect.height)};
    switch (control.kind) {
        case ControlKind::ElidingButton:
            item.windowClass = L"BUTTON";
            // Drawn by the dialog, which shortens a caption that does not fit.
            item.style = BS_OWNERDRAW | WS_TABSTOP;
            break;
        case ControlKind::PushButton:
            item.windowClass = L"BUTTON";
            item.style = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP;
            break;
        case ControlKind::Label:
            item.style = SS_LEFT | SS_NOPREFIX | WS_GROUP;
            break;
        case ControlKind::Icon:
            item.style = SS_ICON;
            item.resourceId = IDR_MAINFRAME;
            break;
        case ControlKind::CheckBox:
            item.windowClass = L"BUTTON";
            item.style = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
            break;
        case ControlKind::ComboBox:
            item.windowClass = L"COMBOBOX";
            item.style = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
            // A combo box's height in a template is that of its opened list.
            item.height = static_cast<short>(control.rect.height * kComboListRows);
            break;
    }
    return item;
}

}  // namespace

std::vector<platform::DialogItem> templateControlItems(std::span<const ControlTemplate> controls) {
    std::vector<ControlTemplate> placed(controls.begin(), controls.end());
    // Twice the middle, to stay in whole dialog units.
    const auto row = [](const ControlTemplate& control) {
        return 2 * control.rect.y + control.rect.height;
    };
    // A label at y 13, height 8, and a box at y 10, height 14, both give 34, so x decides.
    // Controls equal in both keep their table order.
    std::stable_sort(placed.begin(), placed.end(), [&](const auto& a, const auto& b) {
        return row(a) != row(b) ? row(a) < row(b) : a.rect.x < b.rect.x;
    });
    std::vector<platform::DialogItem> items;
    for (const auto& control : placed) items.push_back(itemFor(control));
    return items;
}

}  // namespace tembrix::app
