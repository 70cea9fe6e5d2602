#include "xwmaconv/encoder/BlockTransform.h"

#include <bit>

namespace tembrix::wma {

namespace {

constexpr size_t kMaxSizes = 8;

size_t sizeIndex(int largest, int length) {
    return static_cast<size_t>(std::countr_zero(static_cast<unsigned>(largest / length)));
}

}  // namespace

BlockTransform::BlockTransform(int largest, int smallest)
    : mdct_(largest, smallest),
      window_(largest, smallest),
      largest_(largest),
      windowed_(static_cast<size_t>(2 * largest)),
      shapes_(kMaxSizes * kMaxSizes * kMaxSizes) {}

const std::vector<double>& BlockTransform::shape(int blockLen, int previous, int next) {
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
    const std::vector<double>& window = shape(blockLen, previous, next);
    const auto& samples = audio.channels[channel];
    const auto total = static_cast<int64_t>(samples.size());
    for (int j = 0; j < 2 * blockLen; ++j) {
        const int64_t at = start - audio.first + j;
        const auto i = static_cast<size_t>(j);
        windowed_[i] = at >= 0 && at < total ? window[i] * samples[static_cast<size_t>(at)] : 0.0;
    }
    mdct_.forward(blockLen, windowed_.data(), coefs);
    // The decoder's inverse transform carries a minus sign.
    for (int k = 0; k < blockLen; ++k) coefs[k] = -coefs[k];
}

}  // namespace tembrix::wma
