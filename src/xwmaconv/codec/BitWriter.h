#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tembrix::xwmaconv::codec {

// Appends bit fields most significant bit first to a byte buffer, which forgets the bytes it
// is told are taken. Up to 31 bits wait in an accumulator and reach the buffer four bytes at
// a time, so that most fields cost a shift and an add.
class BitWriter {
  public:
    // Inline: the coefficient coder calls it for every symbol it writes.
    void put(uint32_t value, int bits) {
        if (bits > 32) {
            putZeros(bits - 32);
            bits = 32;
        }
        // Fewer than 32 bits are pending, so 64 bits fit.
        const uint64_t field = bits == 32 ? value : value & ((uint32_t{1} << bits) - 1);
        accumulator_ = (accumulator_ << bits) | field;
        pending_ += bits;
        if (pending_ >= 32) {
            pending_ -= 32;
            const auto word = static_cast<uint32_t>(accumulator_ >> pending_);
            const std::array<uint8_t, 4> quad{
                static_cast<uint8_t>(word >> 24), static_cast<uint8_t>(word >> 16),
                static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)};
            bytes_.insert(bytes_.end(), quad.begin(), quad.end());
            accumulator_ &= (uint64_t{1} << pending_) - 1;
        }
    }
    // Copies `bits` bits of `source`, starting at bit `from`.
    void copyFrom(const std::vector<uint8_t>& source, size_t from, size_t bits);
    // Pads with zero bits up to the next byte boundary and hands over every pending byte.
    void flush();
    // Forgets the whole bytes before bit `bit` that have reached bytes().
    void discardBefore(size_t bit);

    // Bits written, counting those forgotten.
    size_t bitCount() const { return completeBits() + static_cast<size_t>(pending_); }
    // Bits that have reached bytes(): all but at most 31 of those written, all after flush().
    size_t completeBits() const { return (discarded_ + bytes_.size()) * 8; }
    // The bytes held; the first is byte heldFrom() / 8 of all written.
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    size_t heldFrom() const { return discarded_ * 8; }

  private:
    // Out of line, so that put() does not call itself and can be inlined.
    void putZeros(int bits);

    std::vector<uint8_t> bytes_;
    size_t discarded_ = 0;  // bytes forgotten
    uint64_t accumulator_ = 0;
    int pending_ = 0;  // bits in accumulator_, always < 32 between calls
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
