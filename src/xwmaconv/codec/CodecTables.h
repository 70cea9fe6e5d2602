#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tembrix::xwmaconv::codec {

// A prefix code: symbol s is codes[s], written most significant bit first in lengths[s] bits.
struct HuffmanTable {
    std::span<const uint32_t> codes;
    std::span<const uint8_t> lengths;
};

// A run/level code. Symbol 0 is the escape, symbol 1 the end of block; then, level by level,
// one symbol per run 0 .. levels[level - 1] - 1.
struct CoefficientTable {
    HuffmanTable huffman;
    std::span<const uint16_t> levels;
};

inline constexpr int kScaleSymbolOffset = 60;
// The first noise band level of a channel is coded as level + 19 in 7 bits, each later one
// as the difference to the previous one (-18 .. 18), symbol difference + 18.
inline constexpr int kFirstNoiseLevelOffset = 19;
inline constexpr int kHighGainSymbolOffset = 18;

extern const std::array<uint16_t, 25> kCriticalFrequencies;
extern const HuffmanTable kScaleHuffman;
extern const HuffmanTable kHighGainHuffman;
extern const std::array<CoefficientTable, 6> kCoefficientTables;

// Fixed exponent band widths of the 128 (0), 256 (1) and 512 (2) coefficient blocks.
std::span<const uint16_t> fixedExponentBands(int sampleRate, int sizeFromSmallest);

// Width of an escaped level for a block's total gain.
inline int escapeLevelBits(int totalGain) {
    if (totalGain < 15) return 13;
    if (totalGain < 32) return 12;
    if (totalGain < 40) return 11;
    if (totalGain < 45) return 10;
    return 9;
}

}  // namespace tembrix::xwmaconv::codec
