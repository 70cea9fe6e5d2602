#pragma once

#include <span>
#include <vector>

#include "app/ControlTemplate.h"
#include "platform/win32ui/DialogTemplate.h"

namespace tembrix::app {

// The icon both dialogs show, icon group 128 of the executable.
inline constexpr WORD IDR_MAINFRAME = 128;

// The dialog items that create a dialog's controls from its template, as standard Windows
// controls in the order of the layout, which is the tab order: row by row from the top, each
// row from the left (a row is the controls whose middles are level), so that a label comes
// just before the control it names.
std::vector<platform::DialogItem> templateControlItems(std::span<const ControlTemplate> controls);

}  // namespace tembrix::app
