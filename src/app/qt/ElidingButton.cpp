/*
 * Chooses the lines and font a caption is shown with, and paints the button from that choice. The
 * choice is made at construction and again after a resize, a font change or a style change, while
 * painting only reads the stored result. Each attempt wraps the text with one font's metrics and
 * checks it against the style's content area.
 */
#include "app/qt/ElidingButton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "app/CaptionBreak.h"

namespace tembrix::app {
namespace {

// The sizes tried, in percent of the button's own font, before a caption is cut.
constexpr int kFontPercents[] = {100, 90, 80, 70, 60};

// A font sized in pixels reports no positive point size, so its pixel size is scaled instead. That
// is integer division: 12 pixels at 70 percent gives 8, and the result is kept at 1 or more.
QFont scaled(QFont font, int percent) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    else
        font.setPixelSize(std::max(1, font.pixelSize() * percent / 100));
    return font;
}

// The caption on one line where it fits, else on two of about even width.
QString wrapped(const QString& caption, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(caption) <= width) return caption;
    const auto at =
        evenCaptionBreak(caption.toStdU16String(), [&](std::size_t begin, std::size_t end) {
            return metrics.horizontalAdvance(
                caption.mid(static_cast<qsizetype>(begin), static_cast<qsizetype>(end - begin)));
        });
    if (!at) return caption;
    // Characters between firstEnd and secondBegin land on neither line, so a space at the break is
    // not shown.
    const auto first = static_cast<qsizetype>(at->firstEnd);
    const auto second = static_cast<qsizetype>(at->secondBegin);
    return caption.left(first) + QLatin1Char('\n') + caption.mid(second);
}

bool fits(const QString& lines, const QFontMetrics& metrics, const QRect& area) {
    const QStringList parts = lines.split(QLatin1Char('\n'));
    return parts.size() * metrics.lineSpacing() <= area.height() &&
           std::all_of(parts.begin(), parts.end(), [&](const QString& line) {
               return metrics.horizontalAdvance(line) <= area.width();
           });
}

}  // namespace

ElidingButton::ElidingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setCursor(Qt::ArrowCursor);
    updateShownCaption();
}

void ElidingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws from the option, so the wrapped text and its metrics replace what
    // initStyleOption took from the button.
    option.text = shownCaption_;
    option.fontMetrics = QFontMetrics(shownFont_);
    painter.setFont(shownFont_);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void ElidingButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    updateShownCaption();
}

void ElidingButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateShownCaption();
}

QRect ElidingButton::textArea() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void ElidingButton::updateShownCaption() {
    const QRect area = textArea();
    elided_ = false;
    for (const int percent : kFontPercents) {
        shownFont_ = percent == 100 ? font() : scaled(font(), percent);
        const QFontMetrics metrics(shownFont_);
        shownCaption_ = wrapped(text(), metrics, area.width());
        if (fits(shownCaption_, metrics, area)) break;
    }
    // If no size fitted, the members still hold the 60 percent attempt, and this check tells that
    // from success. The cut caption starts over on one line in the button's full-size font.
    if (!fits(shownCaption_, QFontMetrics(shownFont_), area)) {
        shownFont_ = font();
        shownCaption_ = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        elided_ = true;
    }
    // An empty tooltip clears one set while the caption was cut.
    setToolTip(elided_ ? text() : QString());
    update();
}

}  // namespace tembrix::app
