#include "xwmaconv/encoder/BlockTransform.h"

#include <bit>

namespace tembrix::xwmaconv::encoder {

namespace {

constexpr size_t kMaxSizes = 8;

size_t sizeIndex(int largest, int length) {
    return static_cast<size_t>(std::countr_zero(static_cast<unsigned>(largest / length)));
}

}  // namespace

BlockTransform::BlockTransform(int largest, int smallest)
    // The decoder's inverse transform carries a minus sign.
    : mdct_(largest, smallest, -1.0f),
      window_(largest, smallest),
      largest_(largest),
      shapes_(kMaxSizes * kMaxSizes * kMaxSizes) {}

const std::vector<float>& BlockTransform::shape(int blockLen, int previous, int next) {
    auto& window =
        shapes_[(sizeIndex(largest_, blockLen) * kMaxSizes + sizeIndex(largest_, previous)) *
                    kMaxSizes +
                sizeIndex(largest_, next)];
    if (window.empty()) {
        window.resize(static_cast<size_t>(2 * blockLen));
        window_.fill(blockLen, previous, next, window.data());
    }
    return window;
}

void BlockTransform::forward(const PcmAudio& audio, size_t channel, int64_t start, int blockLen,
                             int previous, int next, double* coefs) {
    const std::vector<float>& window = shape(blockLen, previous, next);
    const auto& samples = audio.channels[channel];
    const auto total = static_cast<int64_t>(samples.size());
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
