/*
 * Cuts one block's samples out of the input, windows them and transforms them. All of this happens
 * in the input buffer of mdct_, so the samples must be copied and windowed there before
 * mdct_.forward runs.
 */
#include "xwmaconv/codec/BlockTransform.h"

#include <algorithm>

namespace tembrix::xwmaconv::codec {

BlockTransform::BlockTransform(int largest, int smallest)
    // The decoder's inverse transform carries a minus sign.
    : mdct_(largest, smallest, -1.0f), window_(largest, smallest) {}

void BlockTransform::forward(const PcmAudio& audio, size_t channel, int64_t start, int blockLen,
                             int previous, int next, double* coefs) {
    const auto& samples = audio.channels[channel];
    const auto total = static_cast<int64_t>(samples.size());
    const int64_t offset = start - audio.first;
    float* windowed = mdct_.input();
    const auto length = static_cast<size_t>(2 * blockLen);
    if (offset >= 0 && offset + 2 * blockLen <= total) {
        std::copy_n(samples.begin() + offset, length, windowed);
    } else {
        // Samples outside the window held count as silence: with an offset of -128 the first 128
        // values are zero and the next is samples[0].
        for (size_t i = 0; i < length; ++i) {
            const int64_t at = offset + static_cast<int64_t>(i);
            windowed[i] = at >= 0 && at < total ? samples[static_cast<size_t>(at)] : 0.0f;
        }
    }
    window_.apply(blockLen, previous, next, windowed);
    mdct_.forward(blockLen, coefs);
}

}  // namespace tembrix::xwmaconv::codec
