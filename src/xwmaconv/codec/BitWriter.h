#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tembrix::xwmaconv::codec {

// Appends bit fields most significant bit first to a byte buffer, which forgets the bytes it
// is told are taken.
class BitWriter {
  public:
    void put(uint32_t value, int bits);
    // Copies `bits` bits of `source`, starting at bit `from`.
    void copyFrom(const std::vector<uint8_t>& source, size_t from, size_t bits);
    // Pads with zero bits up to the next byte boundary.
    void flush();
    // Forgets the whole bytes before bit `bit`.
    void discardBefore(size_t bit);

    // Bits written, counting those forgotten.
    size_t bitCount() const { return (discarded_ + bytes_.size()) * 8 + pending_; }
    // Bits that have reached bytes().
    size_t completeBits() const { return (discarded_ + bytes_.size()) * 8; }
    // The bytes held; the first is byte heldFrom() / 8 of all written.
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    size_t heldFrom() const { return discarded_ * 8; }

  private:
    std::vector<uint8_t> bytes_;
    size_t discarded_ = 0;  // bytes forgotten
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

}  // namespace tembrix::xwmaconv::codec
