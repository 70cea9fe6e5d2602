#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "xwmaconv/encoder/BlockWindow.h"
#include "xwmaconv/encoder/Mdct.h"
#include "xwmaconv/encoder/PcmAudio.h"

namespace tembrix::xwmaconv::encoder {

// Windowed forward transform of one block, scaled and signed so that the decoder's inverse
// transform and overlap-add give back the input.
class BlockTransform {
  public:
    BlockTransform(int largest, int smallest);

    // Transforms channel `channel` of the 2b input samples from `start` for a block of
    // length b between blocks of lengths `previous` and `next`; writes b coefficients.
    void forward(const PcmAudio& audio, size_t channel, int64_t start, int blockLen, int previous,
                 int next, double* coefs);

  private:
    // The window of a block between two neighbours, remade only when they change: it is
    // cheaper to write again than a table of every combination is to hold.
    const std::vector<float>& shape(int blockLen, int previous, int next);

    Mdct mdct_;
    BlockWindow window_;
    std::vector<float> shape_;       // the first 2b values are those of shapeKey_
    std::array<int, 3> shapeKey_{};  // block length and neighbours; zeros: none yet
};

}  // namespace tembrix::xwmaconv::encoder
