/*
 * Builds the program's icon from two images in the Qt resources, one per size.
 */
#include "app/qt/ApplicationIcon.h"

namespace tembrix::app {

QIcon applicationIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/tembrix-48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral(":/icons/tembrix-32.png"), QSize(32, 32));
    return icon;
}

}  // namespace tembrix::app
