#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "xwmaconv/codec/CodecTables.h"
#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {

// The high bands of a block (with noise coding on) that the decoder fills with noise of a
// coded level instead of reading coefficients for them.

// Whether the encoder replaces high bands by noise in a stream that allows it.
bool usesNoiseBands(const StreamParameters& params);

// The highest level the first noise band of a channel can take.
inline constexpr int kHighestNoiseLevel = 127 - kFirstNoiseLevelOffset;

// How far the noise is set under the band's own level: measured with PEAQ at 20 kbit/s on
// speech, music and an alarm tone, 6 dB under grades better than 0, 3 or 10 dB under.
inline constexpr double kNoiseUnderBandDb = 6;

// Entry of a band whose coefficients are coded as usual.
inline constexpr int kCodedBand = std::numeric_limits<int>::min();

// One level (dB) per high band of one channel, or kCodedBand. `meanSquares`: the band's
// coefficients' mean square; `scalePowers`: the band's mean of (E / Emax)^2 as the decoder
// forms it from the exponents in force; `blockLen`: the block length. The noise comes out
// kNoiseUnderBandDb under the band's level; bands quieter than the 16-bit output's rounding noise,
// or more than one level step under the loudest high band, stay silent.
void chooseNoiseLevels(std::span<const double> meanSquares, std::span<const double> scalePowers,
                       int blockLen, std::vector<int>& levels);

// The exponent (1/16 decade) the high bands need at least for the first noise level to reach
// the loudest of them, given the block's top exponent; nothing when every band is silent.
std::optional<int> noiseExponentFloor(std::span<const double> meanSquares, int topExponent);

template <class Sink>
void writeNoiseFlags(Sink& out, std::span<const int> levels) {
    for (int level : levels) out.put(level == kCodedBand ? 0u : 1u, 1);
}

// The first noise band's level in 7 bits, each later one as the difference to the one before.
template <class Sink>
void writeNoiseLevels(Sink& out, std::span<const int> levels) {
    int last = kCodedBand;
    for (int level : levels) {
        if (level == kCodedBand) continue;
        if (last == kCodedBand) {
            out.put(static_cast<uint32_t>(level + kFirstNoiseLevelOffset), 7);
        } else {
            const auto symbol = static_cast<size_t>(level - last + kHighGainSymbolOffset);
            out.put(kHighGainHuffman.codes[symbol], kHighGainHuffman.lengths[symbol]);
        }
        last = level;
    }
}

}  // namespace tembrix::xwmaconv::codec
