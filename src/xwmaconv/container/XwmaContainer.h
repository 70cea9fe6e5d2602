#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tembrix::xwmaconv::container {

inline constexpr std::uint16_t kFormatWmaV2 = 0x0161;
inline constexpr std::uint16_t kFormatWmaPro = 0x0162;
inline constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// The WAVEFORMATEX fields an xWMA file carries (without extradata: cbSize is always 0).
struct XwmaFormat {
    std::uint16_t formatTag = kFormatWmaV2;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 16;
};

// Where the parts of an xWMA file lie. `dpds` holds the cumulative decoded byte counts
// (empty when the file has no such table); the data chunk is file[dataOffset, +dataSize).
// The file ends where its RIFF header says, at `riffEnd`, whatever follows.
struct XwmaLayout {
    XwmaFormat format;
    // The codec: the format tag, or the sub-format of an extensible format.
    std::uint16_t codecTag = kFormatWmaV2;
    std::vector<std::uint32_t> dpds;
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;
    std::size_t riffEnd = 0;
};

// Reads exactly `into.size()` bytes at `offset`; false when the source ends first.
using ReadBytes = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> into)>;

// Parses a RIFF/XWMA file of `size` bytes, reading only its headers and the dpds table, never
// the audio data; on failure returns the reason (no file name) in `error`. Checks the
// structure only: any format tag is accepted.
std::optional<XwmaLayout> parseXwma(std::uint64_t size, const ReadBytes& read, std::string& error);

// The same for a whole file held in memory.
std::optional<XwmaLayout> parseXwma(std::span<const std::uint8_t> file, std::string& error);

// Serialises the start of a RIFF/XWMA file up to the "data" chunk's header, for `dataSize`
// bytes of data: "fmt " (WAVEFORMATEX, cbSize 0), "dpds", "data". An empty `dpds` leaves the
// "dpds" chunk out.
std::vector<std::uint8_t> buildXwmaHeader(const XwmaFormat& format,
                                          std::span<const std::uint32_t> dpds,
                                          std::size_t dataSize);

// Serialises a complete RIFF/XWMA file: the header above, the data and its pad byte.
std::vector<std::uint8_t> buildXwmaFile(const XwmaFormat& format,
                                        std::span<const std::uint32_t> dpds,
                                        std::span<const std::uint8_t> data);

}  // namespace tembrix::xwmaconv::container
