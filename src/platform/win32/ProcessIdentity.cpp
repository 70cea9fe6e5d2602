#include "platform/ProcessIdentity.h"

#include <windows.h>

namespace tembrix::platform {

unsigned long currentProcessId() {
    return ::GetCurrentProcessId();
}

bool processIsRunning(unsigned long id) {
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, id);
    // No such process; a process we may not open exists all the same.
    if (process == nullptr) return ::GetLastError() != ERROR_INVALID_PARAMETER;
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

}  // namespace tembrix::platform
