#pragma once

#include <QPoint>
#include <QSize>

namespace tembrix::app {

// Where an icon is drawn centred in a client area: half the spare room on each axis, with
// the Windows arithmetic (one pixel added before halving, truncated toward zero), so an
// icon larger than the area gets a negative offset.
QPoint iconOrigin(const QSize& client, const QSize& icon);

}  // namespace tembrix::app
