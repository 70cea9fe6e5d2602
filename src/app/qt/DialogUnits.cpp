#include "app/qt/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>

namespace tembrix::app {
namespace {

constexpr int kDialogPointSize = 9;

// Windows averages the width of the 52 Latin letters, rounded to the nearest pixel.
int averageLetterWidth(const QFontMetrics& metrics) {
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (width / 26 + 1) / 2;
}

// Multiplies and divides with rounding half away from zero, as the Windows conversion does.
int scaleRounded(int units, int base, int divisor) {
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}

}  // namespace

QFont dialogFont() {
    QFont font = QApplication::font();
    font.setPointSize(kDialogPointSize);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    averageCharWidth_ = averageLetterWidth(metrics);
    charHeight_ = metrics.height();
}

int DialogUnits::toPixelsX(int units) const {
    return scaleRounded(units, averageCharWidth_, 4);
}

int DialogUnits::toPixelsY(int units) const {
    return scaleRounded(units, charHeight_, 8);
}

QRect DialogUnits::toPixels(const DialogRect& rect) const {
    return {toPixelsX(rect.x), toPixelsY(rect.y), toPixelsX(rect.width), toPixelsY(rect.height)};
}

QSize DialogUnits::toPixels(int width, int height) const {
    return {toPixelsX(width), toPixelsY(height)};
}

}  // namespace tembrix::app
