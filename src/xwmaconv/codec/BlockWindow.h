#pragma once

#include <span>

namespace tembrix::xwmaconv::codec {

// The decoder's sine windows: a block of length b overlaps its neighbours with an edge as
// long as the shorter of the two blocks, flat in between. Analysis uses the same shape so
// that the overlap-add cancels the aliasing.
class BlockWindow {
  public:
    // Block lengths are powers of two from 128 to 2048, as the stream's frames allow; throws
    // std::logic_error for others.
    BlockWindow(int largest, int smallest);

    // Multiplies the 2b samples of a block of length b between blocks of length `previous`
    // and `next` by the window, in place.
    void apply(int blockLen, int previous, int next, float* samples) const;
};

}  // namespace tembrix::xwmaconv::codec
