// Every damaged input gives one error line, exit status 1 and no output: an output that was
// there before stays as it was, and no temporary file is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "ToolRun.h"

namespace tembrix::xwmaconv::testing {
namespace {

using Damage = std::function<void(std::string&)>;

// `damage` edits a copy of the sample in place, and `reason` is text the error line must contain.
// `name` becomes part of the test's name, so it must be unique and alphanumeric.
struct MalformedCase {
    const char* name;
    Damage damage;
    const char* reason;
};

// Stores the least significant byte first, as RIFF does: 200 becomes C8 00 00 00. The four bytes
// must already exist, since the string is not extended.
void putU32(std::string& file, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file[offset + i] = static_cast<char>(value >> (8 * i));
}

void putU16(std::string& file, std::size_t offset, std::uint16_t value) {
    file[offset] = static_cast<char>(value);
    file[offset + 1] = static_cast<char>(value >> 8);
}

std::uint32_t getU32(const std::string& file, std::size_t offset) {
    std::uint32_t value = 0;
    // The cast comes before widening: where char is signed, a byte of 0xF0 would otherwise become
    // 0xFFFFFFF0 and set all the higher bits.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(file[offset + i]);
    return value;
}

Damage cutTo(std::size_t size) {
    // The minimum keeps a size beyond the end from growing the file with zero bytes.
    return [size](std::string& file) { file.resize(std::min(size, file.size())); };
}

Damage cutBy(std::size_t count) {
    // `count` must not exceed the file size, or the unsigned subtraction wraps. The size fields
    // keep their old values, so they now announce more than is there.
    return [count](std::string& file) { file.resize(file.size() - count); };
}

Damage chunkSize(const char* tag, std::function<std::uint32_t(std::uint32_t)> change) {
    return [tag, change](std::string& file) {
        // The size field follows the four-letter tag. The first match counts, so the tag must be
        // present and must not turn up earlier among other bytes.
        const auto at = file.find(tag) + 4;
        putU32(file, at, change(getU32(file, at)));
    };
}

Damage replace(std::size_t offset, const char* bytes) {
    // Four bytes go out and the whole of `bytes` comes in, so only a four-character string keeps
    // the later offsets in place.
    return [offset, bytes](std::string& file) { file.replace(offset, 4, bytes); };
}

// Offsets into the 'fmt ' chunk body, which starts at byte 20 of the sample.
Damage formatField16(std::size_t offset, std::uint16_t value) {
    return [offset, value](std::string& file) { putU16(file, 20 + offset, value); };
}

Damage formatField32(std::size_t offset, std::uint32_t value) {
    return [offset, value](std::string& file) { putU32(file, 20 + offset, value); };
}

Damage extensibleFormat(std::uint16_t codec, std::uint16_t channels) {
    return [codec, channels](std::string& file) { makeFormatExtensible(file, codec, channels); };
}

// Offsets into the sample's 15-entry 'dpds' table, which starts at byte 46.
Damage dpdsEntries(std::function<std::uint32_t(std::size_t, std::uint32_t)> change) {
    return [change](std::string& file) {
        for (std::size_t i = 0; i < 15; ++i)
            putU32(file, 46 + 4 * i, change(i, getU32(file, 46 + 4 * i)));
    };
}

// Keeps the first `count` entries of the table, shrinking its chunk and the RIFF size.
Damage dpdsKeep(std::size_t count) {
    return [count](std::string& file) {
        // With `count` 7, the 32 bytes from offset 74 go and the 'dpds' size becomes 28. The RIFF
        // size is taken after the erase and leaves out its own 8-byte header, so the number of
        // entries is all that is wrong.
        file.erase(46 + 4 * count, 4 * (15 - count));
        putU32(file, 42, static_cast<std::uint32_t>(4 * count));
        putU32(file, 4, static_cast<std::uint32_t>(file.size() - 8));
    };
}

Damage damagePackets() {
    return [](std::string& file) {
        // Starts after the 8 bytes of the 'data' tag and size, so the headers stay intact and only
        // the packets are bad.
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(file.find("data") + 8), file.end(),
                  '\xff');
    };
}

// GoogleTest finds this by argument-dependent lookup and shows the case name in its messages
// instead of the struct's raw bytes.
void PrintTo(const MalformedCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class MalformedInput : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedInput, FailsWithOneErrorLineAndLeavesTheOutputAlone) {
    if (sampleXwma().empty())
        GTEST_SKIP() << "shared xWMA sample not found under " TEMBRIX_TESTDATA_DIR;
    std::string file = readFile(sampleXwma());
    GetParam().damage(file);
    const TempFolder folder;
    const auto input = folder / "in.xwm";
    const auto output = folder / "out.wav";
    writeFile(input, file);
    // Gives the failing run something to overwrite; the checks at the end expect this text
    // unchanged.
    writeFile(output, "earlier output");

    const auto result = runXwmaconv({"-b", "32000", input.string(), output.string()});
    EXPECT_EQ(result.exitStatus, 1);
    // Searching backwards from position 0 can match only there, which makes this a prefix test.
    EXPECT_EQ(result.standardError.rfind("Error: " + input.string() + ": ", 0), 0u)
        << result.standardError;
    EXPECT_NE(result.standardError.find(GetParam().reason), std::string::npos)
        << result.standardError;
    EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'), 1);
    // FFmpeg's own texts for its codes would mislead: it answers damage with EPERM or ENOMEM.
    for (const char* misleading : {"allocate", "not permitted", "Error number", "Invalid data"})
        EXPECT_EQ(result.standardError.find(misleading), std::string::npos) << result.standardError;
    EXPECT_EQ(readFile(output), "earlier output");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"in.xwm", "out.wav"}));
}

// Offsets and expected texts fit the sample's layout: 'fmt ' at 12, 'dpds' at 38, 'data' at 106,
// then 34560 bytes from 114, which are 15 packets of 2304. Another sample would need other
// numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedInput,
    ::testing::Values(
        MalformedCase{"Empty", cutTo(0), "not an xWMA file"},
        MalformedCase{"CutInRiffHeader", cutTo(10), "not an xWMA file"},
        MalformedCase{"CutInFormat", cutTo(30), "truncated"},
        MalformedCase{"CutInDpds", cutTo(80), "truncated"},
        MalformedCase{"CutInData", cutBy(1000), "truncated"},
        MalformedCase{"PartialPacket",
                      [](std::string& file) {
                          // Both sizes shrink with the file, so it does not count as truncated. Of
                          // the data 34460 bytes stay: 14 packets and 2204 bytes over.
                          cutBy(100)(file);
                          putU32(file, 4, getU32(file, 4) - 100);
                          putU32(file, 110, getU32(file, 110) - 100);
                      },
                      "not a whole number of 2304-byte packets"},
        MalformedCase{"RiffSizePastEnd", chunkSize("RIFF", [](auto size) { return size + 2; }),
                      "truncated"},
        MalformedCase{"RiffSizeShort", chunkSize("RIFF", [](auto) { return 200; }),
                      "chunk 'data' at offset 106 announces 34560 bytes"},
        MalformedCase{"DataSizePastEnd", chunkSize("data", [](auto size) { return size + 2; }),
                      "chunk 'data' at offset 106 announces 34562 bytes"},
        MalformedCase{"FormatChunkTooSmall", chunkSize("fmt ", [](auto) { return 12; }),
                      "'fmt ' chunk is too small"},
        MalformedCase{"DpdsSizeNotWhole", chunkSize("dpds", [](auto size) { return size - 2; }),
                      "not a multiple of 4"},
        MalformedCase{"DpdsPastItsPackets",
                      [](std::string& file) { putU32(file, 102, 0xF0000000u); },
                      "more than its 15 packets can hold"},
        MalformedCase{"DpdsReversed",
                      dpdsEntries([](std::size_t i, std::uint32_t) { return 720896u - 4u * i; }),
                      "the 'dpds' table does not grow at entry 1"},
        MalformedCase{"DpdsAllZero", dpdsEntries([](std::size_t, std::uint32_t) { return 0u; }),
                      "the 'dpds' table does not grow at entry 1"},
        MalformedCase{"DpdsFewerEntriesThanPackets", dpdsKeep(7),
                      "the 'dpds' table has 7 entries for 15 packets"},
        MalformedCase{"DpdsStepNotWholeFrames", dpdsEntries([](std::size_t i, std::uint32_t entry) {
                          // Two bytes are half a frame of 4, so the table's step to entry 3 ends
                          // inside a frame.
                          return i == 3 ? entry + 2 : entry;
                      }),
                      "entry 3 is not a whole number of 4-byte sample frames"},
        MalformedCase{"NoAudioData",
                      [](std::string& file) {
                          // Keeps everything up to the end of the 'data' header. The RIFF size is
                          // then 114 - 8 = 106, so the sizes agree and only the audio is absent.
                          file.resize(114);
                          putU32(file, 110, 0);
                          putU32(file, 4, 106);
                      },
                      "the file holds no audio data"},
        MalformedCase{"WmaInWaveForm", replace(8, "WAVE"), "holds WAV audio, not xWMA"},
        MalformedCase{"NoFormatChunk", replace(12, "fmx "), "'fmt ' is not the first chunk"},
        MalformedCase{"NoDataChunk", replace(106, "junk"), "no 'data' chunk"},
        MalformedCase{"NotRiff", replace(0, "RIFX"), "not an xWMA file"},
        MalformedCase{"OtherRiffForm", replace(8, "AVI "), "not an xWMA file"},
        MalformedCase{"OtherCodec", formatField16(0, 0x0160),
                      "unsupported codec: format tag 0x0160"},
        MalformedCase{"WmaProHeaderOnV2Data", formatField16(0, 0x0162), "WMA Pro data is damaged"},
        MalformedCase{"ExtensibleWmaProOnV2Data", extensibleFormat(0x0162, 2),
                      "WMA Pro data is damaged"},
        MalformedCase{"ExtensiblePcm", extensibleFormat(0x0001, 2),
                      "unsupported codec: format tag 0x0001"},
        MalformedCase{"WmaProSevenChannels",
                      [](std::string& file) {
                          // Both fields change so that the count of 7 meets a WMA Pro tag; the
                          // ThreeChannels case keeps the sample's own tag.
                          formatField16(0, 0x0162)(file);
                          formatField16(2, 7)(file);
                      },
                      "unsupported channel count 7"},
        MalformedCase{"NoChannels", formatField16(2, 0), "0 channels"},
        MalformedCase{"ThreeChannels", formatField16(2, 3), "unsupported channel count 3"},
        MalformedCase{"NoSampleRate", formatField32(4, 0), "sample rate of 0"},
        MalformedCase{"NoPacketSize", formatField16(12, 0), "block align) of 0"},
        MalformedCase{"DamagedPackets", damagePackets(), "the WMA v2 data is damaged"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace tembrix::xwmaconv::testing
