#pragma once

#include "app/DialogRect.h"

namespace tembrix::app {

enum class ControlKind { ElidingButton, PushButton, Label, Icon, CheckBox, ComboBox };

// One control of a dialog template; templates list them in tab order.
struct ControlTemplate {
    int id;  // -1 for controls nobody addresses
    ControlKind kind;
    const char* caption;  // UTF-8 source text, translated in `textContext`
    DialogRect rect;
    const char* textContext = "app";
};

// The widget property that carries a control's id.
inline constexpr const char* kControlIdProperty = "controlId";

}  // namespace tembrix::app
