#pragma once

#include <memory>
#include <vector>

extern "C" {
#include <libavutil/tx.h>
}

namespace tembrix::xwmaconv::codec {

// Forward MDCT of 2b windowed samples (placed in input()) into b coefficients,
//   out[k] = scale * sum_{j<2b} in[j] * cos(pi/b * (j + 1/2 + b/2) * (k + 1/2)),
// by FFmpeg's transform in single precision, which is ample for coefficients that are
// quantised to a few bits. One instance serves every block length from `largest` down to
// `smallest` (powers of two).
class Mdct {
  public:
    Mdct(int largest, int smallest, float scale);
    ~Mdct();
    Mdct(const Mdct&) = delete;
    Mdct& operator=(const Mdct&) = delete;

    // The 2 * blockLen samples forward() transforms are written here first.
    float* input() { return input_.get(); }
    void forward(int blockLen, double* out);

  private:
    struct Plan {
        int blockLen = 0;
        AVTXContext* context = nullptr;
        av_tx_fn transform = nullptr;
    };
    struct FreeBuffer {
        void operator()(float* buffer) const;
    };

    const Plan& planFor(int blockLen);

    float scale_;
    std::vector<Plan> plans_;
    std::unique_ptr<float, FreeBuffer> input_;  // aligned as the transform's SIMD code wants
    std::unique_ptr<float, FreeBuffer> output_;
};

}  // namespace tembrix::xwmaconv::codec
