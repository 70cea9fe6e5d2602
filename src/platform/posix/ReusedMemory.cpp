#include "platform/ReusedMemory.h"

#include <malloc.h>

namespace tembrix::platform {

namespace {

// Blocks up to this size come from the heap and go back to it (the default maps a block of
// 128 KiB or more on its own, and unmaps it when freed); the heap keeps as much at its top.
// A 20-minute line's held signal is larger and is mapped as before.
constexpr int kReused = 64 << 20;

}  // namespace

void reuseFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, kReused);
    mallopt(M_TRIM_THRESHOLD, kReused);
}

}  // namespace tembrix::platform
