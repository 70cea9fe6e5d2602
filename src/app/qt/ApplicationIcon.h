#pragma once

#include <QIcon>

namespace tembrix::app {

// The program's icon, with its 48 and 32 pixel images.
QIcon applicationIcon();

}  // namespace tembrix::app
