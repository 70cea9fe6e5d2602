#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "xwmaconv/codec/BitWriter.h"

namespace tembrix::xwmaconv::codec {
namespace {

// Fields of every width, fields wider than a value (zeros first) among them, and bits above
// a field's width that must not leak into the stream: the bytes are those of the fields
// written one bit at a time, and the counts match.
TEST(BitWriter, FieldsOfAnyWidthLandMostSignificantBitFirst) {
    std::minstd_rand random(3);
    BitWriter out;
    BitCounter counter;
    std::vector<bool> expected;
    for (const int bits : {1, 7, 32, 5, 33, 3, 40, 8, 13, 24, 1, 31, 2, 16, 9}) {
        SCOPED_TRACE(bits);
        const auto value = static_cast<std::uint32_t>(random()) << 1 | 1u;
        out.put(value, bits);
        counter.put(value, bits);
        for (int i = bits - 1; i >= 0; --i) expected.push_back(i < 32 && ((value >> i) & 1) != 0);
        EXPECT_EQ(out.bitCount(), expected.size());
        EXPECT_EQ(counter.bitCount(), expected.size());
        // Whole bytes reach bytes(), at most 31 bits wait.
        EXPECT_EQ(out.completeBits() % 8, 0u);
        EXPECT_LE(out.completeBits(), expected.size());
        EXPECT_LT(expected.size() - out.completeBits(), 32u);
    }
    out.flush();
    EXPECT_EQ(out.completeBits(), out.bitCount());
    while (expected.size() % 8 != 0) expected.push_back(false);
    std::vector<std::uint8_t> bytes(expected.size() / 8, 0);
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i]) bytes[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
    EXPECT_EQ(out.bytes(), bytes);
}

}  // namespace
}  // namespace tembrix::xwmaconv::codec
