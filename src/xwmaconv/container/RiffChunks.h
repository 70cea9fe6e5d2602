#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "xwmaconv/container/FileInput.h"

namespace tembrix::xwmaconv::container {

inline constexpr std::size_t kRiffHeaderSize = 12;
inline constexpr std::size_t kChunkHeaderSize = 8;

// Reads exactly `into.size()` bytes at `offset`; false when the source ends first.
using ReadBytes = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> into)>;

// Reads `file` as if it started at its byte `base`.
ReadBytes readerOf(const FileInput& file, std::int64_t base = 0);

// The 12 bytes a RIFF file starts with: its form and where it ends by its own count.
struct RiffHeader {
    std::array<std::uint8_t, 4> form{};
    std::uint64_t end = 0;

    bool is(std::string_view tag) const;
};

// None when the source does not start with 12 bytes of which the first are "RIFF".
std::optional<RiffHeader> readRiffHeader(const ReadBytes& read);

// A chunk's header: its tag, the size it announces and where its body lies.
struct RiffChunk {
    std::array<std::uint8_t, kChunkHeaderSize> header{};
    std::uint32_t size = 0;
    std::uint64_t start = 0;  // of the body
    bool fits = false;        // the body ends before the end of the walk

    bool is(std::string_view tag) const;
};

// The chunks of a RIFF file one after the other, from the first after its header up to `end`.
// Each user decides what a chunk that does not fit means; the walk goes on past it.
class RiffWalker {
  public:
    RiffWalker(ReadBytes read, std::uint64_t end) : read_(std::move(read)), end_(end) {}

    bool atEnd() const { return offset_ >= end_; }
    // Where the next chunk's header is looked for.
    std::uint64_t offset() const { return offset_; }
    // The next chunk, stepping past it and its pad byte; none when no whole header lies before
    // the end or it cannot be read.
    std::optional<RiffChunk> next();

  private:
    ReadBytes read_;
    std::uint64_t end_;
    std::uint64_t offset_ = kRiffHeaderSize;
};

}  // namespace tembrix::xwmaconv::container
