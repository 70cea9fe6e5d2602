#pragma once

#include <span>

#include "app/ControlTemplate.h"

class QWidget;

namespace tembrix::app {

// Creates a dialog's controls from its template, in tab order, placed in pixels converted
// from the template's dialog units with the dialog's font; returns the first tab stop.
QWidget* createTemplateControls(std::span<const ControlTemplate> controls, QWidget& dialog);

}  // namespace tembrix::app
