#include "xwmaconv/encoder/BlockTransform.h"

namespace tembrix::wma {

BlockTransform::BlockTransform(int largest, int smallest)
    : mdct_(largest, smallest),
      window_(largest, smallest),
      windowed_(static_cast<size_t>(2 * largest)),
      shape_(static_cast<size_t>(2 * largest)) {}

void BlockTransform::forward(const PcmAudio& audio, size_t channel, int64_t start, int blockLen,
                             int previous, int next, double* coefs) {
    window_.fill(blockLen, previous, next, shape_.data());
    for (int j = 0; j < 2 * blockLen; ++j) {
        const auto i = static_cast<size_t>(j);
        windowed_[i] = shape_[i] * audio.at(channel, start + j);
    }
    mdct_.forward(blockLen, windowed_.data(), coefs);
    // The decoder's inverse transform carries a minus sign.
    for (int k = 0; k < blockLen; ++k) coefs[k] = -coefs[k];
}

}  // namespace tembrix::wma
