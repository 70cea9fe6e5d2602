#include "xwmaconv/codec/BitWriter.h"

#include <algorithm>

namespace tembrix::xwmaconv::codec {

void BitWriter::putZeros(int bits) {
    for (; bits > 0; bits -= 32) put(0, std::min(bits, 32));
}

// Up to 24 bits a step: with the offset into their first byte they span at most 4 bytes.
void BitWriter::copyFrom(const std::vector<uint8_t>& source, size_t from, size_t bits) {
    const size_t end = from + bits;
    for (size_t pos = from; pos < end;) {
        const int offset = static_cast<int>(pos % 8);
        const int take = static_cast<int>(std::min<size_t>(24, end - pos));
        const size_t first = pos / 8, last = (pos + static_cast<size_t>(take) - 1) / 8;
        uint32_t word = 0;  // the bytes from `first` on, most significant first
        for (size_t byte = first; byte < first + 4; ++byte)
            word = (word << 8) | (byte <= last ? source[byte] : 0u);
        put((word << offset) >> (32 - take), take);
        pos += static_cast<size_t>(take);
    }
}

void BitWriter::flush() {
    if (pending_ % 8 != 0) put(0, 8 - pending_ % 8);
    for (; pending_ > 0; pending_ -= 8)
        bytes_.push_back(static_cast<uint8_t>(accumulator_ >> (pending_ - 8)));
    accumulator_ = 0;
}

void BitWriter::discardBefore(size_t bit) {
    const size_t count = std::min(bit / 8 - std::min(bit / 8, discarded_), bytes_.size());
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(count));
    discarded_ += count;
}

}  // namespace tembrix::xwmaconv::codec
