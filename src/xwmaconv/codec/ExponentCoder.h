#pragma once

#include <span>
#include <vector>

#include "xwmaconv/codec/CodecTables.h"

namespace tembrix::xwmaconv::codec {

inline constexpr int kMinExponent = -60;
inline constexpr int kMaxExponent = 95;
inline constexpr int kFirstExponentReference = 36;

// Picks one exponent per band (1/16 decade units) from the band's RMS raised to `shape`:
// 1 gives every band the same signal-to-noise ratio, 0 the same quantiser step.
// The result respects the codec's value and delta ranges.
void chooseExponents(std::span<const double> coefs, const std::vector<int>& bands, double shape,
                     std::vector<int>& exponents);

// Raises exponents[first..] to at least `floor` (at most one delta step above the band before).
void raiseExponentsFrom(std::vector<int>& exponents, size_t first, int floor);

template <class Sink>
void writeExponents(Sink& out, std::span<const int> exponents) {
    int last = kFirstExponentReference;
    for (int e : exponents) {
        const auto symbol = static_cast<size_t>(e - last + kScaleSymbolOffset);
        out.put(kScaleHuffman.codes[symbol], kScaleHuffman.lengths[symbol]);
        last = e;
    }
}

}  // namespace tembrix::xwmaconv::codec
