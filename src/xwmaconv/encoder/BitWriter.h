#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tembrix::wma {

// Appends bit fields most significant bit first to a growing byte buffer.
class BitWriter {
  public:
    void put(uint32_t value, int bits);
    // Copies `bits` bits of `source`, starting at bit `from`.
    void copyFrom(const std::vector<uint8_t>& source, size_t from, size_t bits);
    // Pads with zero bits up to the next byte boundary.
    void flush();

    size_t bitCount() const { return bytes_.size() * 8 + pending_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
    uint32_t accumulator_ = 0;
    int pending_ = 0;  // bits in accumulator_, always < 8 between calls
};

// Counts the bits a sequence of put() calls would write.
class BitCounter {
  public:
    void put(uint32_t, int bits) { count_ += static_cast<size_t>(bits); }
    size_t bitCount() const { return count_; }

  private:
    size_t count_ = 0;
};

}  // namespace tembrix::wma
