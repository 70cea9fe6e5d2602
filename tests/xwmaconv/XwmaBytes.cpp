/*
 * Runs the xwmaconv container code on files held in memory. Parsing gives it a callback that reads
 * from the span, and building puts the data behind a header made for its size.
 */
#include "XwmaBytes.h"

#include <algorithm>

namespace tembrix::xwmaconv::testing {

std::optional<container::XwmaLayout> parseXwmaBytes(std::span<const std::uint8_t> file,
                                                    std::string& error) {
    const container::ReadBytes read = [file](std::uint64_t offset, std::span<std::uint8_t> into) {
        // Subtracting instead of adding keeps a huge offset from wrapping. In a 10-byte file, 4
        // bytes at offset 8 fail, as only 2 remain, and nothing is copied.
        if (offset > file.size() || into.size() > file.size() - offset) return false;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
        return true;
    };
    return container::parseXwma(file.size(), read, error);
}

std::vector<std::uint8_t> buildXwmaFile(const container::WaveFormat& format,
                                        std::span<const std::uint32_t> dpds,
                                        std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> file = container::buildXwmaHeader(format, dpds, data.size());
    const std::size_t headerSize = file.size();
    // Sized once; the pad byte of an odd-sized block is already zero.
    file.resize(headerSize + data.size() + (data.size() & 1));
    std::copy(data.begin(), data.end(), file.begin() + static_cast<std::ptrdiff_t>(headerSize));
    return file;
}

}  // namespace tembrix::xwmaconv::testing
