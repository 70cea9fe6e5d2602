#pragma once

#include <QFont>
#include <QRect>

#include "app/DialogRect.h"

namespace tembrix::app {

// The font both dialogs are laid out in: the system's user-interface face at 9 points.
QFont dialogFont();

// Converts dialog units to pixels from a font's metrics the way Windows does: a horizontal
// unit is a quarter of the average character width, a vertical unit an eighth of the
// character height.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QRect toPixels(const DialogRect& rect) const;
    QSize toPixels(int width, int height) const;

  private:
    int averageCharWidth_;
    int charHeight_;
};

}  // namespace tembrix::app
