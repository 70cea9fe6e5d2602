/*
 * Compares Mdct with a direct sum of its defining formula and checks that lengths outside its
 * range are refused. A forward() call turns 2 * blockLen samples, placed in the instance's input()
 * buffer beforehand, into blockLen coefficients. One instance serves successive lengths, so the
 * input is written anew before each transform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "xwmaconv/codec/Mdct.h"

namespace tembrix::xwmaconv::codec {
namespace {

// The definition itself, summed in double precision.
std::vector<double> directMdct(const std::vector<float>& in, int blockLen, double scale) {
    std::vector<double> out(static_cast<std::size_t>(blockLen));
    const double b = blockLen;
    for (int k = 0; k < blockLen; ++k) {
        double sum = 0;
        for (int j = 0; j < 2 * blockLen; ++j)
            sum += in[static_cast<std::size_t>(j)] *
                   std::cos(std::numbers::pi / b * (j + 0.5 + b / 2) * (k + 0.5));
        out[static_cast<std::size_t>(k)] = scale * sum;
    }
    return out;
}

// One instance serves every length between its largest and smallest block, each by the
// formula in its header, to single precision.
TEST(Mdct, EveryPreparedLengthMatchesTheDefinition) {
    constexpr float kScale = 0.5f;
    Mdct mdct(1024, 64, kScale);
    std::minstd_rand random(7);
    for (const int blockLen : {1024, 256, 64}) {
        SCOPED_TRACE(blockLen);
        std::vector<float> in(static_cast<std::size_t>(2 * blockLen));
        for (float& sample : in)
            sample = static_cast<float>(static_cast<int>(random() % 20001) - 10000);
        std::copy(in.begin(), in.end(), mdct.input());
        std::vector<double> out(static_cast<std::size_t>(blockLen));
        mdct.forward(blockLen, out.data());

        const auto expected = directMdct(in, blockLen, kScale);
        // The tolerance is relative to the largest coefficient: rounding errors follow the size of
        // the terms summed, so a coefficient that nearly cancels to 0 could miss a bound relative
        // to itself.
        double largest = 0;
        for (const double value : expected) largest = std::max(largest, std::abs(value));
        for (int k = 0; k < blockLen; ++k)
            ASSERT_NEAR(out[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)],
                        1e-5 * largest)
                << "coefficient " << k;
    }
}

TEST(Mdct, ALengthNotPreparedIsRefused) {
    Mdct mdct(256, 128, 1.0f);
    // Sized for the larger refused length. 512 and 64 lie one doubling above and one halving below
    // the prepared range of 256 to 128.
    std::vector<double> out(512);
    EXPECT_THROW(mdct.forward(512, out.data()), std::logic_error);
    EXPECT_THROW(mdct.forward(64, out.data()), std::logic_error);
}

}  // namespace
}  // namespace tembrix::xwmaconv::codec
