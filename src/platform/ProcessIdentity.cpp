#include "ProcessIdentity.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace tembrix::platform {

unsigned long currentProcessId() {
    return static_cast<unsigned long>(::getpid());
}

bool processIsRunning(unsigned long id) {
    if (id == 0 || id > static_cast<unsigned long>(std::numeric_limits<pid_t>::max())) return false;
    // Signal 0 only asks whether the process exists; EPERM means it does, owned by another.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

}  // namespace tembrix::platform
