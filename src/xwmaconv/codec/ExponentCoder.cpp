/*
 * Turns band energies into exponents that can be sent as limited differences. Levels are measured
 * for all bands first, because the shift that puts the loudest at kTopExponent needs their
 * maximum; a second pass applies it and limits each step.
 */
#include "xwmaconv/codec/ExponentCoder.h"

#include <algorithm>
#include <cmath>

namespace tembrix::xwmaconv::codec {
namespace {

constexpr int kMaxDelta = 60;
constexpr int kTopExponent = 60;  // the loudest band; only differences matter

}  // namespace

void chooseExponents(std::span<const double> coefs, const std::vector<int>& bands, double shape,
                     std::vector<int>& exponents) {
    exponents.resize(bands.size());
    size_t pos = 0;
    int top = kMinExponent * 4;
    for (size_t j = 0; j < bands.size(); ++j) {
        const auto width = static_cast<size_t>(bands[j]);
        double energy = 0;
        for (size_t i = pos; i < pos + width; ++i) energy += coefs[i] * coefs[i];
        pos += width;
        const double rms = std::sqrt(energy / static_cast<double>(width));
        // The RMS floor keeps the logarithm finite for a silent band: at shape 1 it gives -48,
        // while an RMS of 1000 gives 48.
        exponents[j] =
            static_cast<int>(std::lround(shape * 16.0 * std::log10(std::max(rms, 1e-3))));
        top = std::max(top, exponents[j]);
    }
    int last = kFirstExponentReference;
    for (int& e : exponents) {
        const int wanted = std::max(e - top + kTopExponent, kMinExponent);
        // Steps from the value actually stored, as writeExponents() does: a first band wanting -60
        // gets 36 - 60 = -24, and the next can reach -60.
        e = last + std::clamp(wanted - last, -kMaxDelta, kMaxDelta);
        last = e;
    }
}

void raiseExponentsFrom(std::vector<int>& exponents, size_t first, int floor) {
    for (size_t j = first; j < exponents.size(); ++j) {
        const int previous = j == 0 ? kFirstExponentReference : exponents[j - 1];
        exponents[j] = std::max(exponents[j], std::min(floor, previous + kMaxDelta));
    }
}

}  // namespace tembrix::xwmaconv::codec
