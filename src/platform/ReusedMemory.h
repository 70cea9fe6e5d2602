#pragma once

namespace tembrix::platform {

// Has the allocator keep the memory a freed block held, for the next block, instead of giving
// it back to the system: the voice options' passes over a line each set up FFmpeg's filters
// (the loudness meter alone zeroes a megabyte a channel), and memory fresh from the system
// costs a page fault a page. For the rest of the process: a tool's process may convert one
// file after another, each with the same options.
void reuseFreedMemory();

}  // namespace tembrix::platform
