#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace tembrix::xwmaconv::codec {

// The block lengths the sine windows' edges are made for.
inline constexpr int kLongestSineEdge = 2048;
inline constexpr int kShortestSineEdge = 128;

// The rising edges of every length from the longest down to the shortest, longest first:
// edge[n] = sin((n + 0.5) * pi / (2 * length)) in single precision. Made before the build, so
// that no encoder computes them at start-up and every system gets the same values.
extern const std::array<float, 2 * kLongestSineEdge - kShortestSineEdge> kSineEdges;

// The edge of `length`, a power of two from the shortest to the longest.
inline std::span<const float> sineEdge(int length) {
    const auto start = static_cast<std::size_t>(2 * kLongestSineEdge - 2 * length);
    return std::span<const float>(kSineEdges).subspan(start, static_cast<std::size_t>(length));
}

}  // namespace tembrix::xwmaconv::codec
