#include "xwmaconv/pipeline/ReusedMemory.h"

namespace tembrix::xwmaconv::pipeline {

// The Windows heap has no threshold a process sets for itself: it is left as it is.
void reuseFreedMemory() {}

}  // namespace tembrix::xwmaconv::pipeline
