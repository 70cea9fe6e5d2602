#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/UserInterface.h"

namespace tembrix::platform {

// Runs `work` on a worker thread behind a progress window with a Cancel button, owned by
// `owner`, which stays disabled meanwhile; returns once `work` has returned and rethrows what
// it threw.
void runWithProgressWindow(HWND owner, const std::wstring& caption,
                           const std::function<void(BatchProgress&)>& work);

}  // namespace tembrix::platform
