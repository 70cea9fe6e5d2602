#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "xwmaconv/container/RiffChunks.h"
#include "xwmaconv/container/WaveFormat.h"

namespace tembrix::xwmaconv::container {

// Where the parts of an xWMA file lie. `dpds` holds the cumulative decoded byte counts
// (empty when the file has no such table); the data chunk is file[dataOffset, +dataSize).
// The file ends where its RIFF header says, at `riffEnd`, whatever follows.
struct XwmaLayout {
    WaveFormat format;
    // The codec: the format tag, or the sub-format of an extensible format.
    std::uint16_t codecTag = kFormatWmaV2;
    std::vector<std::uint32_t> dpds;
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;
    std::size_t riffEnd = 0;
};

// Parses a RIFF/XWMA file of `size` bytes, reading only its headers and the dpds table, never
// the audio data; on failure returns the reason (no file name) in `error`. Checks the
// structure only: any format tag is accepted.
std::optional<XwmaLayout> parseXwma(std::uint64_t size, const ReadBytes& read, std::string& error);

// Serialises the start of a RIFF/XWMA file up to the "data" chunk's header, for `dataSize`
// bytes of data: "fmt " (WAVEFORMATEX, cbSize 0), "dpds", "data". An empty `dpds` leaves the
// "dpds" chunk out.
std::vector<std::uint8_t> buildXwmaHeader(const WaveFormat& format,
                                          std::span<const std::uint32_t> dpds,
                                          std::size_t dataSize);

}  // namespace tembrix::xwmaconv::container
