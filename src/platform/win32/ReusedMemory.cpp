#include "platform/ReusedMemory.h"

namespace tembrix::platform {

// The Windows heap has no threshold a process sets for itself: it is left as it is.
void reuseFreedMemory() {}

}  // namespace tembrix::platform
