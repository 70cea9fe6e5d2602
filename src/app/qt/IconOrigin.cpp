/*
 * Halves the spare room: 35 less 32 gives (3 + 1) / 2 = 2.
 */
#include "app/qt/IconOrigin.h"

namespace tembrix::app {

QPoint iconOrigin(const QSize& client, const QSize& icon) {
    return {(client.width() - icon.width() + 1) / 2, (client.height() - icon.height() + 1) / 2};
}

}  // namespace tembrix::app
