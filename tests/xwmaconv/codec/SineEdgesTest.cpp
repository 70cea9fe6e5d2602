#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "xwmaconv/codec/SineEdges.h"

namespace tembrix::xwmaconv::codec {
namespace {

// The table stands for what the encoder computed at start-up: a value off by one bit would
// change every encoded file, so each edge is checked bit for bit against the system's sin.
TEST(SineEdges, HoldTheSineOfEveryLengthBitForBit) {
    for (int length = kLongestSineEdge; length >= kShortestSineEdge; length /= 2) {
        SCOPED_TRACE("length " + std::to_string(length));
        const auto edge = sineEdge(length);
        ASSERT_EQ(edge.size(), static_cast<std::size_t>(length));
        int differing = 0;
        for (int n = 0; n < length; ++n) {
            const auto expected =
                static_cast<float>(std::sin((n + 0.5) * std::numbers::pi / (2.0 * length)));
            differing += std::bit_cast<std::uint32_t>(edge[static_cast<std::size_t>(n)]) !=
                         std::bit_cast<std::uint32_t>(expected);
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace tembrix::xwmaconv::codec
