#pragma once

#include <functional>

#include "platform/UserInterface.h"

class QWidget;

namespace tembrix::platform {

// Runs `work` on a worker thread behind a modal progress dialog owned by `owner` and returns
// once the worker has returned; rethrows what the worker threw.
void runWithProgressDialog(QWidget& owner, const std::function<void(BatchProgress&)>& work);

}  // namespace tembrix::platform
