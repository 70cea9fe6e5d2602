#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "xwmaconv/codec/CodecTables.h"

namespace tembrix::xwmaconv::codec {

// Run/level coding of one channel's quantised coefficients.
class CoefficientCoder {
  public:
    CoefficientCoder(const CoefficientTable& table, int runBits);

    struct Result {
        bool fits = true;       // false when an escaped level exceeds its field
        int zeroPositions = 0;  // room for padding units
    };

    // Quantises normalized[i] * inverseStep (rounding a little towards zero) and codes the
    // sequence of `length` values, zeros past the end of `normalized`. `chunkPeaks` holds the
    // largest magnitude of every kChunk values of `normalized` (from findChunkPeaks()): chunks
    // that quantise to zero as a whole are skipped.
    // `padUnits` zero-valued escapes go over zero positions (trailing ones first) to lengthen
    // the block without changing what it decodes to.
    template <class Sink>
    Result write(Sink& out, std::span<const double> normalized, int length,
                 std::span<const double> chunkPeaks, double inverseStep, int escapeBits,
                 int padUnits) const;

    static constexpr int kChunk = 64;
    static void findChunkPeaks(std::span<const double> normalized, std::vector<double>& peaks);

    // Bits of one padding unit.
    int padUnitBits(int escapeBits) const { return escapeLength() + escapeBits + runBits_ + 1; }

  private:
    // Rounding slightly towards zero: the bits a smaller level saves are worth more than the
    // accuracy it costs.
    static constexpr double kRounding = 0.4;
    static constexpr size_t kEscape = 0;
    static constexpr size_t kEndOfBlock = 1;

    int escapeLength() const { return table_.huffman.lengths[kEscape]; }
    template <class Sink>
    void putSymbol(Sink& out, size_t symbol) const {
        out.put(table_.huffman.codes[symbol], table_.huffman.lengths[symbol]);
    }

    const CoefficientTable& table_;
    int runBits_;
    std::vector<uint32_t> firstSymbol_;  // per level - 1
};

template <class Sink>
CoefficientCoder::Result CoefficientCoder::write(Sink& out, std::span<const double> normalized,
                                                 int length, std::span<const double> chunkPeaks,
                                                 double inverseStep, int escapeBits,
                                                 int padUnits) const {
    const auto maxLevel = static_cast<int64_t>(firstSymbol_.size());
    const int64_t escapeLimit = int64_t{1} << escapeBits;
    const int count = length;
    const auto held = static_cast<int>(normalized.size());
    auto valueAt = [&](int i) { return i < held ? normalized[static_cast<size_t>(i)] : 0.0; };
    auto peakAt = [&](int chunk) {
        const auto index = static_cast<size_t>(chunk / kChunk);
        return index < chunkPeaks.size() ? chunkPeaks[index] : 0.0;
    };
    // Most values quantise to zero; a comparison settles those without a division.
    const double surelyZero = (1.0 - kRounding - 1e-4) / inverseStep;
    auto levelOf = [&](double magnitude) {
        return magnitude < surelyZero ? int64_t{0}
                                      : static_cast<int64_t>(magnitude * inverseStep + kRounding);
    };
    // Padding fills trailing zeros first, so their start must be known up front.
    int last = count - 1;
    if (padUnits > 0)
        while (last >= 0 && levelOf(std::fabs(valueAt(last))) == 0) --last;
    const int trailingPads = std::min(padUnits, count - 1 - last);
    int innerPads = padUnits - trailingPads;
    int run = 0;
    int zeros = count - 1 - last;
    int lastCoded = -1;
    auto code = [&](int64_t level, double value) {
        if (level > 0 && level <= maxLevel && run < table_.levels[static_cast<size_t>(level - 1)]) {
            putSymbol(out, firstSymbol_[static_cast<size_t>(level - 1)] + static_cast<size_t>(run));
        } else {
            if (level >= escapeLimit) return false;
            putSymbol(out, kEscape);
            out.put(static_cast<uint32_t>(level), escapeBits);
            out.put(static_cast<uint32_t>(run), runBits_);
        }
        out.put(value > 0 ? 1u : 0u, 1);
        run = 0;
        return true;
    };
    for (int chunk = 0; chunk <= last; chunk += kChunk) {
        // Past the values held only zeros follow, and nothing more is written for them.
        if (innerPads == 0 && chunk >= held) {
            zeros += last + 1 - chunk;
            break;
        }
        const int end = std::min(chunk + kChunk - 1, last);
        if (innerPads == 0) {
            const int n = end - chunk + 1;
            if (peakAt(chunk) < surelyZero) {
                run += n;
                zeros += n;
                continue;
            }
            // A chunk is quantised at once, without a branch per value, and only its nonzero
            // levels are visited: at high rates zeros and levels alternate too often for a
            // branch on each to be predicted. A chunk that reaches past the values held is
            // read from a copy with zeros after them.
            std::array<double, kChunk> padded{};
            const double* values = normalized.data() + chunk;
            if (chunk + kChunk > held) {
                std::copy(values, values + (held - chunk), padded.begin());
                values = padded.data();
            }
            std::array<double, kChunk> scaled;
            for (size_t j = 0; j < scaled.size(); ++j)
                scaled[j] = std::fabs(values[j]) * inverseStep + kRounding;
            uint64_t nonzero = 0;
            for (size_t j = 0; j < scaled.size(); ++j)
                nonzero |= static_cast<uint64_t>(scaled[j] >= 1.0) << j;
            if (n < kChunk) nonzero &= (uint64_t{1} << n) - 1;
            int next = 0;
            zeros += n;
            for (; nonzero != 0; nonzero &= nonzero - 1) {
                const int j = std::countr_zero(nonzero);
                run += j - next;
                if (!code(static_cast<int64_t>(scaled[static_cast<size_t>(j)]), values[j]))
                    return {false, 0};
                lastCoded = chunk + j;
                next = j + 1;
                --zeros;
            }
            run += n - next;
            continue;
        }
        for (int i = chunk; i <= end; ++i) {
            const double value = valueAt(i);
            const int64_t level = levelOf(std::fabs(value));
            if (level == 0) {
                ++zeros;
                if (innerPads == 0) {
                    ++run;
                    continue;
                }
                --innerPads;
            }
            if (!code(level, value)) return {false, 0};
            lastCoded = i;
        }
    }
    const int trailing = count - 1 - lastCoded;
    for (int i = 0; i < trailingPads; ++i) {
        putSymbol(out, kEscape);
        out.put(0, escapeBits);
        out.put(0, runBits_);
        out.put(1, 1);
    }
    if (trailing > trailingPads) putSymbol(out, kEndOfBlock);
    return {true, zeros};
}

}  // namespace tembrix::xwmaconv::codec
