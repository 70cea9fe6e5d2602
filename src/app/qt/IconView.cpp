/*
 * Paints the application icon at the size the current style calls large, asked for at every
 * repaint, so no size has to be stored.
 */
#include "app/qt/IconView.h"

#include <QPainter>
#include <QStyle>

#include "app/qt/ApplicationIcon.h"
#include "app/qt/IconOrigin.h"

namespace tembrix::app {

IconView::IconView(QWidget* parent) : QWidget(parent) {}

void IconView::paintEvent(QPaintEvent*) {
    const int extent = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    const QSize iconSize(extent, extent);
    QPainter painter(this);
    painter.drawPixmap(iconOrigin(size(), iconSize), applicationIcon().pixmap(iconSize));
}

}  // namespace tembrix::app
