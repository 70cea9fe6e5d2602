#include "SourceRank.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/ReadOnlyFile.h"

namespace tembrix::batch {
namespace {

// The WAVE format tags of uncompressed audio; an extensible format says its own in the first
// two bytes of its sub-format.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

std::uint16_t littleEndian16(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t littleEndian32(const unsigned char* bytes) {
    return littleEndian16(bytes) | static_cast<std::uint32_t>(littleEndian16(bytes + 2)) << 16;
}

bool holds(const unsigned char* bytes, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(bytes), tag.size()) == tag;
}

// A RIFF WAVE file's rank from its 'fmt ' chunk, looked for among the chunks that the first
// bytes hold.
SourceRank waveRank(const unsigned char* bytes, std::size_t size) {
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint32_t length = littleEndian32(bytes + at + 4);
        if (holds(bytes + at, "fmt ") && at + 8 + 2 <= size) {
            std::uint16_t tag = littleEndian16(bytes + at + 8);
            if (tag == kExtensible && length >= 26 && at + 8 + 26 <= size)
                tag = littleEndian16(bytes + at + 8 + 24);
            return tag == kPcm || tag == kFloat ? SourceRank::Lossless : SourceRank::Lossy;
        }
        at += 8 + length + (length & 1);
    }
    return SourceRank::Lossy;
}

}  // namespace

SourceRank sourceRank(const std::filesystem::path& path) {
    platform::ReadOnlyFile file;
    std::array<unsigned char, 256> bytes{};
    std::size_t got = 0;
    if (file.open(path) || file.readAt(0, bytes.data(), bytes.size(), got) || got < 12)
        return SourceRank::Lossy;
    if (holds(bytes.data(), "fLaC")) return SourceRank::Lossless;
    if (!holds(bytes.data(), "RIFF")) return SourceRank::Lossy;
    if (holds(bytes.data() + 8, "XWMA")) return SourceRank::Xwma;
    if (holds(bytes.data() + 8, "WAVE")) return waveRank(bytes.data(), got);
    return SourceRank::Lossy;
}

}  // namespace tembrix::batch
