#pragma once

namespace tembrix::platform {

// This process's id, as other processes see it.
unsigned long currentProcessId();

// Whether a process with this id exists. An id the system has handed on to another process
// counts as running, so a caller may keep what a dead process left, never lose what a live
// one needs.
bool processIsRunning(unsigned long id);

}  // namespace tembrix::platform
