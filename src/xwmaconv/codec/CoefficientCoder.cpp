/*
 * Prepares the lookups that write() relies on: the symbol at which each level begins, and the peak
 * of each chunk, which lets a chunk that quantises to zero be skipped whole.
 */
#include "xwmaconv/codec/CoefficientCoder.h"

#include <algorithm>
#include <cmath>

namespace tembrix::xwmaconv::codec {

CoefficientCoder::CoefficientCoder(const CoefficientTable& table, int runBits)
    : table_(table), runBits_(runBits) {
    // Symbols 0 and 1 are the escape and end-of-block codes. With run counts {5, 3}, level 1
    // starts at symbol 2 and level 2 at 7.
    uint32_t symbol = 2;
    for (uint16_t runs : table.levels) {
        firstSymbol_.push_back(symbol);
        symbol += runs;
    }
}

void CoefficientCoder::findChunkPeaks(std::span<const double> normalized,
                                      std::vector<double>& peaks) {
    peaks.clear();
    for (size_t start = 0; start < normalized.size(); start += kChunk) {
        const size_t end = std::min(start + kChunk, normalized.size());
        double peak = 0.0;
        for (size_t i = start; i < end; ++i) peak = std::max(peak, std::fabs(normalized[i]));
        peaks.push_back(peak);
    }
}

}  // namespace tembrix::xwmaconv::codec
