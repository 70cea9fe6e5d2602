#pragma once

#include <cstddef>
#include <cstdint>

#include "xwmaconv/codec/BlockWindow.h"
#include "xwmaconv/codec/Mdct.h"
#include "xwmaconv/codec/PcmAudio.h"

namespace tembrix::xwmaconv::codec {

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
    Mdct mdct_;
    BlockWindow window_;
};

}  // namespace tembrix::xwmaconv::codec
