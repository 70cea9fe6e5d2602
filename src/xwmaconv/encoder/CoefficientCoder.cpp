/*
 * Prepares what write() looks up: where each level's symbols start, and the peaks that let it skip
 * zero chunks.
 */
#include "xwmaconv/encoder/CoefficientCoder.h"

#include <algorithm>
#include <cmath>

namespace tembrix::xwmaconv::encoder {

CoefficientCoder::CoefficientCoder(const CoefficientTable& table, int runBits)
    : table_(table), runBits_(runBits) {
    // Symbols 0 and 1 are reserved; run counts 10 and 4 start levels at 2 and 12.
    uint32_t symbol = 2;
    for (uint16_t runs : table.levels) {
        firstSymbol_.push_back(symbol);
        symbol += runs;
    }
}

void CoefficientCoder::findChunkPeaks(std::span<const double> normalized,
                                      std::vector<double>& peaks) {
    // Rounds up, so 20 values get two peaks.
    peaks.assign((normalized.size() + kChunk - 1) / kChunk, 0.0);
    for (size_t i = 0; i < normalized.size(); ++i) {
        double& peak = peaks[i / kChunk];
        peak = std::max(peak, std::fabs(normalized[i]));
    }
}

}  // namespace tembrix::xwmaconv::encoder
