/*
 * Gives 3 as the status on Win32; POSIX gives -1.
 */
#include "ToolRunner.h"

namespace tembrix::testing {

int abortedToolStatus() {
    return 3;
}

}  // namespace tembrix::testing
