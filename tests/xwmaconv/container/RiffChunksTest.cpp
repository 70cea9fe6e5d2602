/*
 * Exercises the RIFF chunk walk, the RIFF header reader and the codec tag lookup on small byte
 * strings built in memory. readerOf() takes the place of a file, and walk() collects what
 * RiffWalker reports so that whole walks compare at once. The walker's end is separate from the
 * bytes the reader can deliver, so a chunk cut off by the limit and a source that runs dry are
 * tested apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xwmaconv/container/RiffChunks.h"
#include "xwmaconv/container/WaveFormat.h"

namespace tembrix::xwmaconv::container {
namespace {

ReadBytes readerOf(const std::string& bytes) {
    return [&bytes](std::uint64_t offset, std::span<std::uint8_t> into) {
        // The offset is compared first because the subtraction is unsigned: offset 13 in 12 bytes
        // would wrap to a huge remainder and let the read through.
        if (offset > bytes.size() || into.size() > bytes.size() - offset) return false;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
        return true;
    };
}

// Writes the size little-endian as given, whatever the body holds, so a chunk can claim 100 bytes
// and carry none. The caller adds the pad byte.
std::string chunk(const std::string& tag, std::uint32_t size, const std::string& body) {
    std::string bytes = tag;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(size >> (8 * i));
    return bytes + body;
}

struct Seen {
    std::string tag;
    std::uint32_t size;
    std::uint64_t start;
    bool fits;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> walk(const std::string& file, std::uint64_t end) {
    std::vector<Seen> seen;
    RiffWalker walker(readerOf(file), end);
    while (const auto c = walker.next())
        seen.push_back(
            {std::string(c->header.begin(), c->header.begin() + 4), c->size, c->start, c->fits});
    return seen;
}

TEST(RiffWalker, StepsPastEachChunkAndItsPadByteAndStopsWhereNoHeaderFits) {
    // The first header is at 12 and its body at 20; 20 + 3 is padded to 24, which puts the second
    // body at 32 and the file's end at 34.
    const std::string file = std::string("RIFF\0\0\0\0WAVE", 12) + chunk("odd ", 3, "abc") +
                             std::string(1, '\0') + chunk("data", 2, "xy");
    const struct {
        const char* name;
        std::uint64_t end;
        std::vector<Seen> chunks;
    } cases[] = {
        {"whole file", file.size(), {{"odd ", 3, 20, true}, {"data", 2, 32, true}}},
        {"end inside the data", file.size() - 1, {{"odd ", 3, 20, true}, {"data", 2, 32, false}}},
        {"end inside a header", 27, {{"odd ", 3, 20, true}}},
        {"end before the first header", 15, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(walk(file, c.end), c.chunks);
    }
}

TEST(RiffWalker, AHeaderTheSourceCannotGiveEndsTheWalk) {
    const std::string file = std::string("RIFF\0\0\0\0WAVE", 12) + chunk("fmt ", 100, "");
    // Whether a chunk fits is judged against the end passed in: 20 + 100 is below 1000, though the
    // source holds only 20 bytes.
    EXPECT_EQ(walk(file, 1000), (std::vector<Seen>{{"fmt ", 100, 20, true}}));
    RiffWalker walker(readerOf(file), 1000);
    walker.next();
    EXPECT_EQ(walker.offset(), 120u);
    // Offset 120 leaves room for a header before 1000, so the failed read ends the walk, not the
    // limit.
    EXPECT_FALSE(walker.atEnd());
    EXPECT_FALSE(walker.next());
}

TEST(RiffHeader, GivesTheFormAndTheEndItCounts) {
    const std::string wave("RIFF\x10\0\0\0WAVE", 12);
    const auto header = readRiffHeader(readerOf(wave));
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->is("WAVE"));
    // The counted size leaves out the first 8 bytes: 16 + 8 = 24, although the string has only 12.
    EXPECT_EQ(header->end, 24u);
    EXPECT_FALSE(readRiffHeader(readerOf(std::string("RIFX\x10\0\0\0WAVE", 12))));
    EXPECT_FALSE(readRiffHeader(readerOf(std::string("RIFF\x10\0\0\0", 8))));
}

// The codec of an extensible format is its sub-format only where the GUID stands for a tag.
TEST(WaveFormat, TheCodecOfAnExtensibleFormatComesFromItsSubFormatGuid) {
    const std::string base("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
    // With a tail this gives 40 bytes: 24 of format fields, then a GUID whose first bytes, 62 01,
    // read as tag 0x0162. Without one it is a plain 16-byte format.
    const auto body = [](std::uint16_t tag, const std::string& guidTail) {
        std::string bytes(24, '\0');
        bytes[0] = static_cast<char>(tag);
        bytes[1] = static_cast<char>(tag >> 8);
        if (guidTail.empty()) return bytes.substr(0, 16);
        return bytes + std::string("\x62\x01\0\0", 4) + guidTail;
    };
    const struct {
        const char* name;
        std::string bytes;
        std::uint16_t codec;
    } cases[] = {
        {"plain", body(kFormatWmaV2, ""), kFormatWmaV2},
        {"extensible", body(kFormatExtensible, base), kFormatWmaPro},
        {"other GUID", body(kFormatExtensible, std::string(12, '\x42')), kFormatExtensible},
        {"too short for a sub-format", body(kFormatExtensible, "").substr(0, 16),
         kFormatExtensible},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(readCodecTag(bytes), c.codec);
    }
}

}  // namespace
}  // namespace tembrix::xwmaconv::container
