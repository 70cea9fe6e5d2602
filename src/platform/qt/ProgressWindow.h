#pragma once

#include <QString>
#include <functional>

#include "platform/UserInterface.h"

class QWidget;

namespace tembrix::platform {

// Runs `work` on a worker thread behind a modal progress window owned by `owner`, titled with
// `title`, that names the current file and the time left; returns once the worker has
// returned and rethrows what the worker threw. Only a click on Cancel, Escape or the close
// box cancel: Enter never does.
void runWithProgressWindow(QWidget& owner, const QString& title,
                           const std::function<void(BatchProgress&)>& work);

}  // namespace tembrix::platform
