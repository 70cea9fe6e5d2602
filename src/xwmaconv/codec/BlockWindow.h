#pragma once

#include <vector>

namespace tembrix::xwmaconv::codec {

// The decoder's sine windows: a block of length b overlaps its neighbours with an edge as
// long as the shorter of the two blocks, flat in between. Analysis uses the same shape so
// that the overlap-add cancels the aliasing.
class BlockWindow {
  public:
    BlockWindow(int largest, int smallest);

    // Multiplies the 2b samples of a block of length b between blocks of length `previous`
    // and `next` by the window, in place.
    void apply(int blockLen, int previous, int next, float* samples) const;

  private:
    const std::vector<float>& risingEdge(int length) const;

    int largest_;
    std::vector<std::vector<float>> edges_;  // edges_[i] has length largest_ >> i
};

}  // namespace tembrix::xwmaconv::codec
