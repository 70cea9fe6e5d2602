/*
 * Forks a child that exits at once and reaps it before returning its id, so not even a zombie
 * holds it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "TestFiles.h"

namespace tembrix::testing {

unsigned long endedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    if (child < 0 || ::waitpid(child, nullptr, 0) != child)
        throw std::runtime_error("cannot start a short-lived process");
    return static_cast<unsigned long>(child);
}

}  // namespace tembrix::testing
