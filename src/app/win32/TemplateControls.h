#pragma once

#include <span>
#include <vector>

#include "app/ControlTemplate.h"
#include "platform/win32ui/DialogTemplate.h"

namespace tembrix::app {

// The icon both dialogs show, icon group 128 of the executable.
inline constexpr WORD IDR_MAINFRAME = 128;

// The dialog items that create a dialog's controls from its template, as standard Windows
// controls in the table's order, which is the tab order.
std::vector<platform::DialogItem> templateControlItems(std::span<const ControlTemplate> controls);

}  // namespace tembrix::app
