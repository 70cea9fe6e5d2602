/*
 * Computes the forward MDCT by folding 2b inputs into b values, packing those into b/2 complex
 * numbers for an FFT, and unpacking the result from both ends of the output. The constructor
 * prepares a plan of twiddles and index swaps for each block length, and forward() looks its plan
 * up. The folded and complex values live in members sized for the largest length, so smaller
 * blocks use only their front and one instance cannot run two transforms at once.
 */
#include "xwmaconv/encoder/Mdct.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tembrix::wma {
namespace {

// Plain complex product: std::complex's operator* also handles infinities, which is slow.
std::complex<double> multiply(std::complex<double> a, std::complex<double> b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

Mdct::Mdct(int largest, int smallest)
    : folded_(static_cast<size_t>(largest)), work_(static_cast<size_t>(largest / 2)) {
    for (int b = largest; b >= smallest; b /= 2) plans_.push_back(makePlan(b));
}

Mdct::Plan Mdct::makePlan(int blockLen) {
    constexpr double pi = std::numbers::pi;
    Plan plan;
    plan.blockLen = blockLen;
    const int half = blockLen / 2;
    for (int m = 0; m < half; ++m) {
        plan.preTwiddle.push_back(std::polar(1.0, -pi * m / blockLen));
        // Both twiddles and the FFT's own phase add up to pi/b * (2m + 1/2) * (2k + 1/2), the
        // DCT-IV angle of input 2m and output 2k; the 0.25 is the product of the two halves.
        plan.postTwiddle.push_back(std::polar(1.0, -pi * (m + 0.25) / blockLen));
    }
    // Twiddles of every butterfly stage back to back: stage with half-width h at offset h - 1.
    for (int h = 1; h < half; h *= 2)
        for (int j = 0; j < h; ++j) plan.fftTwiddle.push_back(std::polar(1.0, -pi * j / h));
    int bits = 0;
    while ((1 << bits) < half) ++bits;
    for (int i = 0; i < half; ++i) {
        int r = 0;
        // Mirrors the index bits: with half 8 there are 3 bits, and 3 (011) maps to 6 (110).
        for (int bit = 0; bit < bits; ++bit)
            if (i & (1 << bit)) r |= 1 << (bits - 1 - bit);
        plan.bitReverse.push_back(r);
    }
    return plan;
}

const Mdct::Plan& Mdct::planFor(int blockLen) const {
    for (const Plan& plan : plans_)
        if (plan.blockLen == blockLen) return plan;
    throw std::logic_error("MDCT length not prepared");
}

void Mdct::fft(const Plan& plan, std::vector<std::complex<double>>& data) {
    const int n = plan.blockLen / 2;
    for (int i = 0; i < n; ++i) {
        const int r = plan.bitReverse[static_cast<size_t>(i)];
        // Swapping only when r > i handles each pair once; a second swap would undo the first.
        if (r > i) std::swap(data[static_cast<size_t>(i)], data[static_cast<size_t>(r)]);
    }
    // The stage of half-width 1 has only the twiddle 1, so it runs without multiplications. It
    // reads pairs, so n must be at least 2.
    for (int start = 0; start < n; start += 2) {
        auto& a = data[static_cast<size_t>(start)];
        auto& b = data[static_cast<size_t>(start + 1)];
        const auto t = b;
        b = a - t;
        a += t;
    }
    for (int h = 2; h < n; h *= 2) {
        const std::complex<double>* twiddle = plan.fftTwiddle.data() + (h - 1);
        for (int start = 0; start < n; start += 2 * h) {
            std::complex<double>* a = data.data() + start;
            std::complex<double>* b = a + h;
            for (int j = 0; j < h; ++j) {
                const auto t = multiply(b[j], twiddle[j]);
                b[j] = a[j] - t;
                a[j] += t;
            }
        }
    }
}

void Mdct::forward(int blockLen, const double* in, double* out) {
    const Plan& plan = planFor(blockLen);
    const int b = blockLen;
    const int half = b / 2;
    // Fold the 2b inputs into the b inputs of a DCT-IV (time-domain aliasing).
    double* v = folded_.data();
    // For b = 8, v[0] is -in[12] - in[11] and v[4] is in[0] - in[7].
    for (int p = 0; p < half; ++p) v[p] = -in[3 * half + p] - in[3 * half - 1 - p];
    for (int p = half; p < b; ++p) v[p] = in[p - half] - in[3 * half - 1 - p];
    // DCT-IV via a half-length complex FFT of (even, reversed odd) pairs.
    for (int m = 0; m < half; ++m)
        work_[static_cast<size_t>(m)] = multiply(std::complex<double>(v[2 * m], v[b - 1 - 2 * m]),
                                                 plan.preTwiddle[static_cast<size_t>(m)]);
    fft(plan, work_);
    for (int k = 0; k < half; ++k) {
        const auto y =
            multiply(work_[static_cast<size_t>(k)], plan.postTwiddle[static_cast<size_t>(k)]);
        // Even outputs fill upwards and odd ones downwards: k = 0 writes out[0] and out[b - 1],
        // the last k writes out[b - 2] and out[1].
        out[2 * k] = y.real();
        out[b - 1 - 2 * k] = -y.imag();
    }
}

}  // namespace tembrix::wma
