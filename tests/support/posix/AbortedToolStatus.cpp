/*
 * Gives -1 as the status on POSIX; Win32 gives 3.
 */
#include "ToolRunner.h"

namespace tembrix::testing {

int abortedToolStatus() {
    return -1;
}

}  // namespace tembrix::testing
