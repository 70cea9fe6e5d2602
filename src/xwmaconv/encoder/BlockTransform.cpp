/*
 * Multiplies the 2b samples under a block by a window shaped for that block and its neighbours,
 * then lets the MDCT turn the product into b coefficients. The window is kept until one of the
 * three lengths changes, so a run of blocks with equal lengths builds it once. That window and the
 * MDCT's input buffer belong to the instance, so two threads must not share one.
 */
#include "xwmaconv/encoder/BlockTransform.h"

namespace tembrix::xwmaconv::encoder {

BlockTransform::BlockTransform(int largest, int smallest)
    // The decoder's inverse transform carries a minus sign.
    : mdct_(largest, smallest, -1.0f),
      window_(largest, smallest),
      shape_(static_cast<size_t>(2 * largest)) {}

const std::vector<float>& BlockTransform::shape(int blockLen, int previous, int next) {
    const std::array<int, 3> key{blockLen, previous, next};
    if (key != shapeKey_) {
        window_.fill(blockLen, previous, next, shape_.data());
        shapeKey_ = key;
    }
    return shape_;
}

void BlockTransform::forward(const PcmAudio& audio, size_t channel, int64_t start, int blockLen,
                             int previous, int next, double* coefs) {
    const std::vector<float>& window = shape(blockLen, previous, next);
    const auto& samples = audio.channels[channel];
    const auto total = static_cast<int64_t>(samples.size());
    // `start` is on the signal's own time line, `offset` an index into the samples held: with
    // first 4096 and start 3072 it is -1024, and the first 1024 inputs become silence.
    const int64_t offset = start - audio.first;
    float* windowed = mdct_.input();
    if (offset >= 0 && offset + 2 * blockLen <= total) {
        const float* source = samples.data() + offset;
        for (size_t i = 0; i < static_cast<size_t>(2 * blockLen); ++i)
            windowed[i] = window[i] * source[i];
    } else {
        for (int j = 0; j < 2 * blockLen; ++j) {
            const int64_t at = offset + j;
            const auto i = static_cast<size_t>(j);
            windowed[i] = at >= 0 && at < total
                              ? static_cast<float>(window[i] * samples[static_cast<size_t>(at)])
                              : 0.0f;
        }
    }
    mdct_.forward(blockLen, coefs);
}

}  // namespace tembrix::xwmaconv::encoder
