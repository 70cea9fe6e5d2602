/*
 * Reads and appends the integers and tags of RIFF files byte by byte, so the result does not
 * depend on the host's byte order or alignment. The readers do no bounds check: the caller must
 * ensure that the whole field lies within the span.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tembrix::xwmaconv::container {

// Little-endian field access shared by the RIFF readers and writers.
inline std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // The bytes 61 01 give 0x0161.
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // Each byte is widened to unsigned first, as shifting a promoted int by 24 could reach its
    // sign bit.
    return static_cast<std::uint32_t>(bytes[offset]) |
           static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

inline bool hasTag(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view tag) {
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (bytes[offset + i] != static_cast<std::uint8_t>(tag[i])) return false;
    }
    return true;
}

inline void appendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // The lowest byte goes first: 0x12345678 is stored as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void appendTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace tembrix::xwmaconv::container
