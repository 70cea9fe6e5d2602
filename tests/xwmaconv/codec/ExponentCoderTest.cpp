#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "xwmaconv/codec/CodecTables.h"
#include "xwmaconv/codec/ExponentCoder.h"

namespace tembrix::xwmaconv::codec {
namespace {

struct BitRecorder {
    std::vector<bool> bits;
    void put(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) bits.push_back((code >> i) & 1);
    }
};

// Reads the exponents back as a decoder does: one prefix code per band, each the difference
// to the band before, the first to the fixed reference.
std::vector<int> readExponents(const std::vector<bool>& bits, std::size_t count) {
    std::vector<int> exponents;
    std::size_t at = 0;
    int last = kFirstExponentReference;
    while (exponents.size() < count) {
        std::uint32_t code = 0;
        int length = 0;
        bool found = false;
        while (!found && at < bits.size() && length < 32) {
            code = code << 1 | bits[at++];
            ++length;
            for (std::size_t s = 0; s < kScaleHuffman.codes.size() && !found; ++s) {
                if (kScaleHuffman.lengths[s] == length && kScaleHuffman.codes[s] == code) {
                    last += static_cast<int>(s) - kScaleSymbolOffset;
                    exponents.push_back(last);
                    found = true;
                }
            }
        }
        if (!found) break;
    }
    EXPECT_EQ(at, bits.size()) << "bits left over";
    return exponents;
}

struct ExponentCase {
    const char* name;
    std::vector<double> bandRms;  // every coefficient of a band has this value
    double shape;
    std::vector<int> expected;
};

TEST(ExponentCoder, ExponentsKeepTheCodecsRangesAndReadBack) {
    const ExponentCase cases[] = {
        // Shape 0 gives every band the same quantiser step, the loudest band's.
        {"flat", {1, 100, 10000}, 0.0, {60, 60, 60}},
        // 1/16 decade per unit below the loudest band, which sits at 60.
        {"decades", {10000, 1000, 100}, 1.0, {60, 44, 28}},
        // Silence sinks to the lowest value at most 60 per band; the loud band after it can
        // climb only 60 again.
        {"loudAfterSilence", {0, 0, 0, 30000}, 1.0, {-24, -60, -60, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        constexpr int kWidth = 4;
        std::vector<double> coefs;
        for (const double rms : c.bandRms) coefs.insert(coefs.end(), kWidth, rms);
        const std::vector<int> bands(c.bandRms.size(), kWidth);
        std::vector<int> exponents;
        chooseExponents(coefs, bands, c.shape, exponents);
        EXPECT_EQ(exponents, c.expected);

        BitRecorder recorder;
        writeExponents(recorder, exponents);
        EXPECT_EQ(readExponents(recorder.bits, exponents.size()), exponents);
    }
}

TEST(ExponentCoder, RaisingKeepsEachStepWithinTheCodedRange) {
    std::vector<int> exponents{36, -24, -60, -60};
    raiseExponentsFrom(exponents, 1, 50);
    EXPECT_EQ(exponents, (std::vector<int>{36, 50, 50, 50}));
    std::vector<int> deep{-24, -60, -60};
    raiseExponentsFrom(deep, 1, 90);
    EXPECT_EQ(deep, (std::vector<int>{-24, 36, 90}));
}

}  // namespace
}  // namespace tembrix::xwmaconv::codec
