#include "xwmaconv/encoder/CoefficientCoder.h"

namespace tembrix::wma {

CoefficientCoder::CoefficientCoder(const CoefficientTable& table, int runBits)
    : table_(table), runBits_(runBits) {
    uint32_t symbol = 2;
    for (uint16_t runs : table.levels) {
        firstSymbol_.push_back(symbol);
        symbol += runs;
    }
}

}  // namespace tembrix::wma
