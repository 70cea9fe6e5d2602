#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tembrix::fuzformat {

// "FUZE", a header word of 1 and the LIP length, each 4 bytes, then the LIP and the XWM block.
inline constexpr std::size_t kHeaderSize = 12;
// Every size in the format is 32-bit signed, so no file may reach 2 GiB.
inline constexpr std::int64_t kSizeLimit = std::int64_t{1} << 31;

using FuzHeader = std::array<unsigned char, kHeaderSize>;

FuzHeader encodeHeader(std::int32_t lipSize);

// Where the blocks of a container lie, or why it is no container: `fault` completes
// "is not a valid container: " and is empty for a valid one.
struct FuzLayout {
    std::string fault;
    std::int64_t lipSize = 0;
    std::int64_t xwmSize = 0;

    std::int64_t lipOffset() const { return kHeaderSize; }
    std::int64_t xwmOffset() const { return kHeaderSize + lipSize; }
};

// `leadingBytes` are the container's first bytes: the whole header, or the whole file when it
// is shorter than that.
FuzLayout locateBlocks(std::span<const unsigned char> leadingBytes, std::int64_t fileSize);

// Why an XWM block is cut short: a RIFF file whose header counts more bytes than the block
// holds. Completes "is not a valid container: "; empty for a whole block, and for one that is
// no RIFF file at all, which the container does not require.
std::string cutShortAudio(std::span<const unsigned char> xwmBlock);

}  // namespace tembrix::fuzformat
