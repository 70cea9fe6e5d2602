#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "xwmaconv/codec/CodecTables.h"
#include "xwmaconv/codec/CoefficientCoder.h"

namespace tembrix::xwmaconv::codec {
namespace {

constexpr int kRunBits = 11;  // the frame length's bits, as a 2048-sample frame has them
constexpr int kEscapeBits = 13;

struct BitRecorder {
    std::vector<bool> bits;
    void put(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) bits.push_back((code >> i) & 1);
    }
};

// Decodes a run/level block as the WMA v2 decoder does: a symbol; the escape is followed by
// the level and the run in fixed fields, the end of block ends it; every coefficient but the
// end of block carries a sign bit. Returns the levels, signed.
std::vector<int> readBlock(const CoefficientTable& table, const std::vector<bool>& bits,
                           std::size_t count) {
    std::vector<int> levels(count, 0);
    std::size_t at = 0, offset = 0;
    auto get = [&](int n) {
        std::uint32_t value = 0;
        for (int i = 0; i < n; ++i) value = value << 1 | bits.at(at++);
        return value;
    };
    auto symbol = [&]() -> std::size_t {
        std::uint32_t code = 0;
        for (int length = 1; length <= 32; ++length) {
            code = code << 1 | bits.at(at++);
            for (std::size_t s = 0; s < table.huffman.codes.size(); ++s)
                if (table.huffman.lengths[s] == length && table.huffman.codes[s] == code) return s;
        }
        ADD_FAILURE() << "no code matches";
        return 1;
    };
    while (offset < count && at < bits.size()) {
        const std::size_t s = symbol();
        if (s == 1) break;
        std::uint32_t level = 0, run = 0;
        if (s == 0) {
            level = get(kEscapeBits);
            run = get(kRunBits);
        } else {
            std::size_t first = 2;
            for (std::size_t l = 0; l < table.levels.size(); ++l) {
                if (s < first + table.levels[l]) {
                    level = static_cast<std::uint32_t>(l + 1);
                    run = static_cast<std::uint32_t>(s - first);
                    break;
                }
                first += table.levels[l];
            }
        }
        offset += run;
        const bool positive = get(1);
        if (offset < count)
            levels[offset] = positive ? static_cast<int>(level) : -static_cast<int>(level);
        ++offset;
    }
    EXPECT_EQ(at, bits.size()) << "bits left over";
    return levels;
}

// Levels as the coder quantises: |v| * inverseStep rounded with 0.4, the sign kept.
std::vector<int> quantised(const std::vector<double>& values, double inverseStep) {
    std::vector<int> levels;
    for (const double v : values) {
        const auto level = static_cast<int>(std::fabs(v) * inverseStep + 0.4);
        levels.push_back(v < 0 ? -level : level);
    }
    return levels;
}

std::vector<double> sparseBlock(std::size_t count, unsigned seed) {
    std::minstd_rand random(seed);
    std::vector<double> values(count, 0.0);
    for (std::size_t i = 0; i < count / 3; ++i)
        values[i] = (static_cast<double>(random() % 2001) - 1000) / 100;
    values[count / 2] = 900.0;  // beyond every table level: an escape
    values[count / 2 + 40] = -2.0;
    return values;
}

TEST(CoefficientCoder, BlocksDecodeToTheirQuantisedLevelsInEveryTable) {
    constexpr std::size_t kCount = 256;
    constexpr double kInverseStep = 1.0;
    for (std::size_t t = 0; t < kCoefficientTables.size(); ++t) {
        SCOPED_TRACE(t);
        const CoefficientCoder coder(kCoefficientTables[t], kRunBits);
        const auto values = sparseBlock(kCount, static_cast<unsigned>(t + 1));
        std::vector<double> peaks;
        CoefficientCoder::findChunkPeaks(values, peaks);
        BitRecorder out;
        const auto result = coder.write(out, values, kCount, peaks, kInverseStep, kEscapeBits, 0);
        ASSERT_TRUE(result.fits);
        EXPECT_EQ(readBlock(kCoefficientTables[t], out.bits, kCount),
                  quantised(values, kInverseStep));
    }
}

// Padding lengthens a block by whole units and leaves what it decodes to alone.
TEST(CoefficientCoder, PaddingAddsUnitsWithoutChangingTheDecode) {
    constexpr std::size_t kCount = 256;
    const CoefficientCoder coder(kCoefficientTables[0], kRunBits);
    const auto values = sparseBlock(kCount, 5);
    std::vector<double> peaks;
    CoefficientCoder::findChunkPeaks(values, peaks);
    BitRecorder plain;
    ASSERT_TRUE(coder.write(plain, values, kCount, peaks, 1.0, kEscapeBits, 0).fits);
    const auto unit = static_cast<std::size_t>(coder.padUnitBits(kEscapeBits));
    std::size_t previous = plain.bits.size();
    // A few units go over the trailing zeros, a whole unit each; more go between the levels too.
    for (const int units : {1, 3, 200}) {
        SCOPED_TRACE(units);
        BitRecorder padded;
        ASSERT_TRUE(coder.write(padded, values, kCount, peaks, 1.0, kEscapeBits, units).fits);
        EXPECT_EQ(readBlock(kCoefficientTables[0], padded.bits, kCount), quantised(values, 1.0));
        if (units < 80) {
            EXPECT_EQ(padded.bits.size(), plain.bits.size() + units * unit);
        }
        EXPECT_GT(padded.bits.size(), previous);
        previous = padded.bits.size();
    }
}

// A block may leave out the zeros that end it: given the length, its bits and its room for
// padding are those of the whole sequence, padded or not.
TEST(CoefficientCoder, TrailingZerosLeftOutCodeAsTheWholeSequence) {
    constexpr std::size_t kCount = 256;
    const CoefficientCoder coder(kCoefficientTables[0], kRunBits);
    const auto values = sparseBlock(kCount, 7);  // zeros from kCount / 2 + 41 on
    std::vector<double> peaks;
    CoefficientCoder::findChunkPeaks(values, peaks);
    for (const int units : {0, 1, 3, 200}) {
        BitRecorder whole;
        const auto expected = coder.write(whole, values, kCount, peaks, 1.0, kEscapeBits, units);
        for (const std::size_t held : {kCount / 2 + 41, kCount / 2 + 48, kCount - 1}) {
            SCOPED_TRACE(testing::Message() << units << " units, " << held << " values held");
            const std::span<const double> prefix(values.data(), held);
            std::vector<double> prefixPeaks;
            CoefficientCoder::findChunkPeaks(prefix, prefixPeaks);
            BitRecorder part;
            const auto result =
                coder.write(part, prefix, kCount, prefixPeaks, 1.0, kEscapeBits, units);
            EXPECT_EQ(part.bits, whole.bits);
            EXPECT_EQ(result.zeroPositions, expected.zeroPositions);
        }
    }
}

// Dense blocks, as high rates code them: zeros and levels alternate in every pattern, and
// many values lie on either side of a rounding edge, in whole chunks and in a shorter last one.
TEST(CoefficientCoder, DenseBlocksDecodeToTheirQuantisedLevels) {
    const CoefficientCoder coder(kCoefficientTables[2], kRunBits);
    const std::vector<double> edges{0.0, 0.5999, 0.6, 0.6001, 1.5999, 1.6001, 7.6, 40.0};
    struct Case {
        std::size_t count;
        double inverseStep;
    };
    for (const Case c : {Case{512, 1.0}, Case{500, 1.0}, Case{509, 0.37}, Case{512, 3.1}}) {
        SCOPED_TRACE(testing::Message() << c.count << " values, inverse step " << c.inverseStep);
        std::minstd_rand random(static_cast<unsigned>(c.count));
        std::vector<double> values(c.count);
        for (double& v : values)
            v = edges[random() % edges.size()] / c.inverseStep * (random() % 2 ? 1 : -1);
        std::vector<double> peaks;
        CoefficientCoder::findChunkPeaks(values, peaks);
        BitRecorder out;
        ASSERT_TRUE(
            coder
                .write(out, values, static_cast<int>(c.count), peaks, c.inverseStep, kEscapeBits, 0)
                .fits);
        EXPECT_EQ(readBlock(kCoefficientTables[2], out.bits, c.count),
                  quantised(values, c.inverseStep));
    }
}

// Wherever the level lies, in a whole chunk or in a short last one, and however far beyond
// the field it reaches.
TEST(CoefficientCoder, ALevelBeyondTheEscapeFieldDoesNotFit) {
    const CoefficientCoder coder(kCoefficientTables[0], kRunBits);
    struct Case {
        std::size_t count, at;
        double magnitude;
    };
    for (const Case c :
         {Case{4, 1, 9000.0}, Case{64, 20, 9000.0}, Case{64, 20, 1e12}, Case{40, 37, 1e12}}) {
        SCOPED_TRACE(testing::Message() << c.count << " values, " << c.magnitude << " at " << c.at);
        std::vector<double> values(c.count, 0.0);
        values[c.at] = c.magnitude;
        values[0] = 3.0;
        std::vector<double> peaks;
        CoefficientCoder::findChunkPeaks(values, peaks);
        const auto count = static_cast<int>(c.count);
        BitRecorder out;
        EXPECT_FALSE(coder.write(out, values, count, peaks, 1.0, 13, 0).fits);
        EXPECT_EQ(coder.write(out, values, count, peaks, 1.0, 14, 0).fits, c.magnitude < 16384);
    }
}

}  // namespace
}  // namespace tembrix::xwmaconv::codec
