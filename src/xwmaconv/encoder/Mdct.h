#pragma once

#include <complex>
#include <vector>

namespace tembrix::wma {

// Forward MDCT of 2b windowed samples into b coefficients,
//   out[k] = sum_{j<2b} in[j] * cos(pi/b * (j + 1/2 + b/2) * (k + 1/2)),
// computed through a DCT-IV and a b/2-point complex FFT. One instance serves every block
// length from `largest` down to `smallest` (powers of two).
class Mdct {
  public:
    Mdct(int largest, int smallest);

    void forward(int blockLen, const double* in, double* out);

  private:
    struct Plan {
        int blockLen = 0;
        std::vector<std::complex<double>> preTwiddle;
        std::vector<std::complex<double>> postTwiddle;
        std::vector<std::complex<double>> fftTwiddle;
        std::vector<int> bitReverse;
    };

    const Plan& planFor(int blockLen) const;
    static Plan makePlan(int blockLen);
    static void fft(const Plan& plan, std::vector<std::complex<double>>& data);

    std::vector<Plan> plans_;
    std::vector<double> folded_;
    std::vector<std::complex<double>> work_;
};

}  // namespace tembrix::wma
