/*
 * Writes and checks the 12-byte header in front of a container's two blocks, working on bytes
 * already in memory. encodeHeader and locateBlocks share the same offsets and byte-order helpers,
 * so what one writes the other accepts as long as the length is not negative and fits the file. A
 * bad header throws nothing: its reason comes back as text for the caller's message. cutShortAudio
 * looks inside the XWM block, which locateBlocks knows only by its size.
 */
#include "fuzformat/FuzLayout.h"

#include <algorithm>

namespace tembrix::fuzformat {
namespace {

constexpr std::array<unsigned char, 4> kMagic{'F', 'U', 'Z', 'E'};
constexpr std::array<unsigned char, 4> kRiff{'R', 'I', 'F', 'F'};
constexpr std::size_t kRiffHeaderSize = 8;
constexpr std::int32_t kHeaderWord = 1;
constexpr std::size_t kHeaderWordOffset = 4;
constexpr std::size_t kLipLengthOffset = 8;

// Shifting unsigned bits gives the same byte order on every host: 300 is 0x12C and is stored as 2C
// 01 00 00.
void putLittleEndian(std::int32_t value, unsigned char* out) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFF);
}

std::int32_t getLittleEndian(const unsigned char* in) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{in[i]} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

FuzLayout fault(std::string reason) {
    return {.fault = std::move(reason)};
}

}  // namespace

FuzHeader encodeHeader(std::int32_t lipSize) {
    FuzHeader header{};
    std::copy(kMagic.begin(), kMagic.end(), header.begin());
    putLittleEndian(kHeaderWord, header.data() + kHeaderWordOffset);
    putLittleEndian(lipSize, header.data() + kLipLengthOffset);
    return header;
}

FuzLayout locateBlocks(std::span<const unsigned char> leadingBytes, std::int64_t fileSize) {
    if (fileSize < static_cast<std::int64_t>(kHeaderSize) || leadingBytes.size() < kHeaderSize)
        return fault("it is " + std::to_string(fileSize) +
                     " bytes long, shorter than the 12-byte header");
    // The size check above must come first, as this and the reads below assume 12 bytes are there.
    if (!std::equal(kMagic.begin(), kMagic.end(), leadingBytes.begin()))
        return fault("it does not start with 'FUZE'");
    const std::int32_t headerWord = getLittleEndian(leadingBytes.data() + kHeaderWordOffset);
    if (headerWord != kHeaderWord)
        return fault("its header word is " + std::to_string(headerWord) + ", not 1");
    const std::int64_t lipSize = getLittleEndian(leadingBytes.data() + kLipLengthOffset);
    if (lipSize < 0) return fault("its LIP length " + std::to_string(lipSize) + " is negative");
    // In a 100-byte file the room is 88: a LIP length of 88 passes and leaves an XWM size of 0,
    // while 89 is refused.
    const std::int64_t room = fileSize - static_cast<std::int64_t>(kHeaderSize);
    if (lipSize > room)
        return fault("its LIP length " + std::to_string(lipSize) + " runs past the end (only " +
                     std::to_string(room) + " bytes follow the header)");
    return {.fault = {}, .lipSize = lipSize, .xwmSize = room - lipSize};
}

std::string cutShortAudio(std::span<const unsigned char> xwmBlock) {
    if (xwmBlock.size() < kRiffHeaderSize ||
        !std::equal(kRiff.begin(), kRiff.end(), xwmBlock.begin()))
        return {};
    // This count is unsigned, unlike the container's own lengths; without the cast, one from
    // 0x80000000 up would turn negative and pass as whole.
    const auto counted =
        std::int64_t{static_cast<std::uint32_t>(getLittleEndian(xwmBlock.data() + 4))};
    const auto present = static_cast<std::int64_t>(xwmBlock.size() - kRiffHeaderSize);
    // The count leaves out the 8 header bytes, so a 108-byte block is whole at 100 and cut short
    // at 101. Extra bytes after the counted ones are accepted.
    if (counted <= present) return {};
    return "its XWM block is cut short (its RIFF header counts " + std::to_string(counted) +
           " bytes, only " + std::to_string(present) + " are present)";
}

}  // namespace tembrix::fuzformat
