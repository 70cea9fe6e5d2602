/*
 * Keeps a cut copy of the caption beside the full one in text(). The copy is worked out again on
 * construction, on resizing and on a font or style change; painting only reads it.
 */
#include "app/qt/ElidingButton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tembrix::app {

ElidingButton::ElidingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setCursor(Qt::ArrowCursor);
    updateShownCaption();
}

void ElidingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the drawing option gets the cut caption; text() stays whole for the tooltip and the
    // next measurement.
    option.text = shownCaption_;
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

int ElidingButton::textAreaWidth() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style decides how much of the button its frame and margins take.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
}

void ElidingButton::updateShownCaption() {
    shownCaption_ = fontMetrics().elidedText(text(), Qt::ElideRight, textAreaWidth());
    setToolTip(isElided() ? text() : QString());
    update();
}

}  // namespace tembrix::app
