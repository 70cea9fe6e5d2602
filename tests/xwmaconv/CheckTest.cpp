// `xwmaconv --check` over a table of damaged files, each of which must show its problem code,
// and clean files, which must show none.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "EncodedXwma.h"
#include "ToolRun.h"
#include "WmaProStream.h"
#include "checkreport/FileReport.h"

namespace tembrix::xwmaconv::testing {
namespace {

using checkreport::FileReport;
using tembrix::testing::fuzOf;
using tembrix::testing::putLittle32;

// The tool must exit with 0 even for a damaged file, since damage is told in the report line and
// not in the status. A line that does not parse fails the test without ending it: the caller gets
// an empty report and goes on.
FileReport check(const std::filesystem::path& file) {
    const auto run = runXwmaconv({"--check", file.string()});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    const auto report = checkreport::parseReportLine(run.standardOutput);
    EXPECT_TRUE(report) << run.standardOutput;
    return report.value_or(FileReport{});
}

// Matches the whole code; its place in the list and other codes beside it do not matter.
bool has(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The fields of a WAV file of silence that a case sets; the rest are those of 16-bit PCM mono.
struct Wave {
    // The tests also use 3 for floating point and 0x11 for IMA ADPCM. waveOf stores only the low
    // byte, so a tag has to stay below 256, and so do the bits.
    std::uint16_t tag = 1;
    std::uint16_t bits = 16;
    // Counts the zero bytes really written, without the pad byte that an odd count gets.
    std::uint32_t dataBytes = 0;
    std::optional<std::uint32_t> announced{};  // the data size field, when not dataBytes
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t align = 0;  // channels * bits / 8 unless given
    std::string extra{};      // the fmt chunk's bytes after the bits per sample
};

// Lays the header out as text with "0000" in place of each size, then overwrites those by offset.
// The fmt chunk's fields start at 20, its extra bytes at 36, and the data chunk's header follows
// them.
std::string waveOf(const Wave& wave) {
    std::string file = "RIFF0000WAVEfmt 0000";
    putLittle32(file, 16, static_cast<std::uint32_t>(16 + wave.extra.size()));
    // For 16-bit mono this is 1 * 16 / 8 = 2. Mono at 4 bits would come to 0 and 65535 channels
    // would not fit in 16 bits, so such cases give their own value.
    const std::uint16_t align =
        wave.align != 0 ? wave.align : static_cast<std::uint16_t>(wave.channels * wave.bits / 8);
    file += std::string(16, '\0');
    file[20] = static_cast<char>(wave.tag);
    file[22] = static_cast<char>(wave.channels);
    file[23] = static_cast<char>(wave.channels >> 8);
    putLittle32(file, 24, wave.rate);
    // The product is unsigned and wraps at 32 bits: the highest rate, 4294967295, times 2 is
    // stored as 4294967294.
    putLittle32(file, 28, wave.rate * align);
    file[32] = static_cast<char>(align);
    file[33] = static_cast<char>(align >> 8);
    file[34] = static_cast<char>(wave.bits);
    file += wave.extra + "data0000";
    // The size field is the last four bytes at this point, wherever the extra bytes have moved it,
    // so it must be set before the samples are appended.
    putLittle32(file, file.size() - 4, wave.announced.value_or(wave.dataBytes));
    // RIFF chunks start at even offsets: one byte of data is written as two, while the size field
    // still says 1.
    file += std::string(wave.dataBytes + wave.dataBytes % 2, '\0');
    // The RIFF size leaves out the first 8 bytes and comes last, when the whole length is known.
    // With 200 data bytes the file has 244 and the field says 236.
    putLittle32(file, 4, static_cast<std::uint32_t>(file.size() - 8));
    return file;
}

// `blocks` blocks of IMA ADPCM silence, mono at 22050 Hz: 505 samples in each 256 bytes.
std::string imaAdpcmOf(std::uint32_t blocks) {
    // The extra bytes are two little-endian numbers: 2, the size of what follows, and 0x01F9 =
    // 505, the samples in a block. A mono block has a 4-byte header holding one sample, then 252
    // bytes of two samples each: 1 + 504 = 505. The length 4 is passed because the text contains a
    // zero byte, which would end it early.
    return waveOf({.tag = 0x11,
                   .bits = 4,
                   .dataBytes = 256 * blocks,
                   .align = 256,
                   .extra = std::string("\x02\x00\xF9\x01", 4)});
}

struct Damage {
    // Also the file's name on disk. Its extension matters: the same bytes are a different problem
    // under .wav than under .fuz.
    const char* name;
    const char* code;
    // Gets a sound xWMA file to damage or wrap; the cases that build a WAV or plain noise ignore
    // it.
    std::function<std::string(const std::string& xwm)> bytes;
};

// All damages start from one encoded file, so a case differs from sound data only by what its
// function changes.
TEST(Check, EachDamageShowsItsProblemCode) {
    TempFolder folder;
    const std::string xwm = encodedChord(folder, 44100, 32000);
    const std::vector<Damage> damages = {
        {"magic.fuz", "fuz-bad-header",
         [](const std::string& x) { return "FUZX" + fuzOf("L", x).substr(4); }},
        {"version.fuz", "fuz-bad-header",
         [](const std::string& x) {
             auto fuz = fuzOf("L", x);
             // Byte 4 comes right after the four-byte magic that the case above replaces.
             fuz[4] = 2;
             return fuz;
         }},
        {"lip.fuz", "fuz-lip-past-end",
         [](const std::string& x) {
             auto fuz = fuzOf("L", x);
             // The LIP size at offset 8 becomes the length of the whole container, more than can
             // follow the header.
             putLittle32(fuz, 8, static_cast<std::uint32_t>(fuz.size()));
             return fuz;
         }},
        {"cut.fuz", "xwm-cut-short",
         [](const std::string& x) { return fuzOf("L", x.substr(0, x.size() / 2)); }},
        {"cut.xwm", "xwm-cut-short",
         [](const std::string& x) { return x.substr(0, x.size() - 1); }},
        {"noise.xwm", "xwm-bad-header",
         [](const std::string&) { return std::string("not audio at all"); }},
        {"dpds.xwm", "xwm-dpds-mismatch",
         [](const std::string& x) {
             // The packets stay, so the table is one entry short of them.
             return rebuiltXwma(x, [](auto&, auto& dpds, auto&) { dpds.pop_back(); });
         }},
        {"packet.xwm", "xwm-partial-packet",
         [](const std::string& x) {
             // The bytes go before the file is put together again, unlike in cut.xwm, which loses
             // the last byte of the finished file.
             return rebuiltXwma(x, [](auto&, auto&, auto& data) { data.resize(data.size() - 7); });
         }},
        {"rate.xwm", "xwm-rate-not-accepted",
         [](const std::string& x) {
             // 8000 bytes are 64000 bits per second, a rate that the accepted pairs for 44100 Hz
             // further down do not include.
             return rebuiltXwma(x,
                                [](auto& format, auto&, auto&) { format.avgBytesPerSec = 8000; });
         }},
        {"decode.xwm", "xwm-decode-failed",
         [](const std::string& x) {
             // Only the packets' content changes. Their length and the dpds table stay as they
             // were, which leaves the damage to be found by decoding.
             return rebuiltXwma(
                 x, [](auto&, auto&, auto& data) { std::fill(data.begin(), data.end(), 0xFF); });
         }},
        {"empty.xwm", "xwm-decode-failed",
         [](const std::string& x) {
             // Both are emptied together, so that the table does not contradict the data and the
             // lack of audio is what remains.
             return rebuiltXwma(x, [](auto&, auto& dpds, auto& data) {
                 dpds.clear();
                 data.clear();
             });
         }},
        {"inner.fuz", "xwm-dpds-mismatch",
         [](const std::string& x) {
             // The number of entries is right here and only the last value is off by one. Being
             // inside a container, it also shows that the check looks into the xWMA part of a .fuz
             // file.
             return fuzOf("L", rebuiltXwma(x, [](auto&, auto& dpds, auto&) { dpds.back() += 1; }));
         }},
        {"deep.wav", "wav-not-pcm16",
         [](const std::string&) { return waveOf({.bits = 24, .dataBytes = 300}); }},
        {"float.wav", "wav-not-pcm16",
         [](const std::string&) { return waveOf({.tag = 3, .bits = 32, .dataBytes = 400}); }},
        {"long.wav", "wav-size-mismatch",
         [](const std::string&) { return waveOf({.dataBytes = 200, .announced = 4000}); }},
        {"riff.wav", "wav-size-mismatch",
         [](const std::string&) {
             auto wav = waveOf({.dataBytes = 200});
             // Announces far more than the 244 bytes of the file, while the data chunk's own size
             // stays right.
             putLittle32(wav, 4, 100000);
             return wav;
         }},
        {"nofmt.wav", "wav-bad-header",
         [](const std::string&) { return std::string("RIFF\4\0\0\0WAVE", 12); }},
        {"holds.wav", "wav-holds-xwma", [](const std::string& x) { return x; }},
        {"holds.xwm", "xwm-holds-pcm",
         [](const std::string&) { return waveOf({.dataBytes = 200}); }},
        // A name that calls for a command the content makes fail.
        {"bare.fuz", "fuz-holds-xwma", [](const std::string& x) { return x; }},
        {"wave.fuz", "fuz-holds-wav",
         [](const std::string&) { return waveOf({.dataBytes = 200}); }},
        {"container.wav", "fuz-misnamed", [](const std::string& x) { return fuzOf("L", x); }},
        {"container.xwm", "fuz-misnamed", [](const std::string& x) { return fuzOf("L", x); }},
        {"container.mp3", "fuz-misnamed", [](const std::string& x) { return fuzOf("L", x); }},
        // WAV files whose headers read, but which the encoding refuses.
        {"nosamples.wav", "audio-no-samples", [](const std::string&) { return waveOf({}); }},
        {"partial.wav", "wav-partial-frame",
         [](const std::string&) { return waveOf({.dataBytes = 1, .channels = 2}); }},
        {"maxrate.wav", "audio-rate-unsupported",
         [](const std::string&) { return waveOf({.dataBytes = 400, .rate = 4294967295u}); }},
        {"onehz.wav", "audio-rate-unsupported",
         [](const std::string&) { return waveOf({.dataBytes = 400, .rate = 1}); }},
        {"channels.wav", "audio-channels-unsupported",
         [](const std::string&) {
             // With an align of 2 the 400 bytes are 200 whole frames by the header, so the channel
             // count is what is left to refuse.
             return waveOf({.dataBytes = 400, .channels = 65535, .align = 2});
         }},
        {"adpcm.wav", "audio-unreadable",
         [](const std::string&) {
             auto wav = imaAdpcmOf(2);
             // The samples begin at 48: 20 bytes up to the fmt fields, 16 of fields, 4 extra and 8
             // of the data chunk's header. A block opens with a two-byte sample, then the index,
             // which may be 0 to 88; 0x7F is 127.
             wav[48 + 2] = 0x7F;  // the first block's step index, past the table's end
             return wav;
         }},
        {"noise.mp3", "audio-unreadable",
         [](const std::string&) { return std::string(4000, 'x'); }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        writeFile(folder / damage.name, damage.bytes(xwm));
        const FileReport report = check(folder / damage.name);
        // Asks only that the code is among the problems, since one damage may show several.
        EXPECT_TRUE(has(report.problems, damage.code))
            << damage.name << " lacks " << damage.code << ": " << checkreport::reportLine(report);
    }
}

// A run of zeroed packets: WMA v2's decoder fails on it, WMA Pro's logs lost packets and decodes
// on. Both are damage to the check and to the decoding alike; the whole streams are clean.
TEST(Check, ZeroedPacketsAreDamageInWmaProAsInWmaV2) {
    TempFolder folder;
    const std::pair<const char*, std::string> streams[] = {
        {"WMA v2", encodedChord(folder, 44100, 32000)},
        {"WMA Pro", wmaProFile(20, false)},
    };
    const auto zeroed = [](const std::string& xwm) {
        // Clears the middle third: of 9000 bytes, those from 3000 up to 5999. Length, format and
        // dpds table stay, so the headers give no sign of it.
        return rebuiltXwma(xwm, [](auto&, auto&, auto& data) {
            std::fill(data.begin() + static_cast<std::ptrdiff_t>(data.size() / 3),
                      data.begin() + static_cast<std::ptrdiff_t>(2 * data.size() / 3), 0);
        });
    };
    for (const auto& [codec, xwm] : streams) {
        SCOPED_TRACE(codec);
        writeFile(folder / "whole.xwm", xwm);
        const FileReport whole = check(folder / "whole.xwm");
        EXPECT_EQ(whole.codec, codec);
        EXPECT_TRUE(whole.problems.empty()) << checkreport::reportLine(whole);
        writeFile(folder / "zeroed.xwm", zeroed(xwm));
        // The whole list is compared, so a second problem code would fail here, unlike in the
        // table of damages.
        EXPECT_EQ(check(folder / "zeroed.xwm").problems,
                  std::vector<std::string>{"xwm-decode-failed"});
        // The check reports damage with status 0, but a conversion of the same file has to fail.
        const auto decoding =
            runXwmaconv({(folder / "zeroed.xwm").string(), (folder / "zeroed.wav").string()});
        EXPECT_NE(decoding.exitStatus, 0);
        EXPECT_NE(decoding.standardError.find("data is damaged"), std::string::npos)
            << decoding.standardError;
        // A decoding that fails midway must not leave a partial WAV behind.
        EXPECT_FALSE(std::filesystem::exists(folder / "zeroed.wav"));
    }
}

// Even here check() expects status 0 and a report line that parses.
TEST(Check, AFolderInPlaceOfAFileIsUnreadable) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "line.xwm");
    EXPECT_EQ(check(folder / "line.xwm").problems, std::vector<std::string>{"unreadable"});
}

TEST(Check, EveryRateOurEncoderWritesIsClean) {
    // Pairs of sample rate in Hz and bit rate in bits per second. Each is encoded in mono and in
    // stereo.
    const std::pair<int, int> accepted[] = {
        {22050, 20000},  {22050, 32000}, {22050, 48000},  {22050, 96000}, {22050, 192000},
        {32000, 20000},  {32000, 32000}, {32000, 48000},  {44100, 20000}, {44100, 32000},
        {44100, 48000},  {44100, 96000}, {44100, 192000}, {48000, 64000}, {48000, 96000},
        {48000, 160000}, {48000, 192000}};
    TempFolder folder;
    for (const auto& [rate, bitRate] : accepted) {
        for (const int channels : {1, 2}) {
            writeFile(folder / "line.xwm", encodedChord(folder, rate, bitRate, channels));
            const FileReport report = check(folder / "line.xwm");
            const std::string line = checkreport::reportLine(report);
            EXPECT_TRUE(report.problems.empty()) << rate << " Hz, " << bitRate << ": " << line;
            EXPECT_EQ(report.kind, "xwma") << line;
            EXPECT_EQ(report.codec, "WMA v2") << line;
            EXPECT_EQ(report.sampleRate, static_cast<std::uint32_t>(rate)) << line;
            EXPECT_EQ(report.channels, static_cast<std::uint32_t>(channels)) << line;
            // The encoder pads to whole blocks, and a short line's last packet weighs much.
            EXPECT_NEAR(report.seconds.value_or(0), 0.45, 0.07) << line;
            // Only a lower bound: for 20000 the report must say more than 10000, and a much higher
            // figure passes.
            EXPECT_GT(report.bitRate.value_or(0), bitRate / 2) << line;
        }
    }
}

TEST(Check, CleanFilesOfEveryKindShowTheirFactsAndNoProblem) {
    TempFolder folder;
    const std::string xwm = encodedChord(folder, 22050, 48000, 2);
    writeFile(folder / "line.fuz", fuzOf("LIPBYTES", xwm));
    // A container without lip data is valid. It earns a note, which is kept apart from the
    // problems.
    writeFile(folder / "quiet.fuz", fuzOf("", xwm));
    // 44100 bytes at 2 bytes a sample and 22050 samples a second make the one second expected
    // below.
    writeFile(folder / "line.wav", waveOf({.dataBytes = 44100}));
    writeFile(folder / "adpcm.wav", imaAdpcmOf(10));
    // Of several data chunks FFmpeg reads the last: a first one cut mid-frame is no damage.
    std::string twoChunksWav =
        waveOf({.dataBytes = 1, .channels = 2}) + "data0000" + std::string(400, '\0');
    // The second chunk's size field lies before its 400 bytes of samples, hence 404 from the end.
    putLittle32(twoChunksWav, twoChunksWav.size() - 404, 400);
    // waveOf set the RIFF size for the first chunk alone; without this the file would count as
    // having a wrong size.
    putLittle32(twoChunksWav, 4, static_cast<std::uint32_t>(twoChunksWav.size() - 8));
    writeFile(folder / "twochunks.wav", twoChunksWav);
    writeFile(folder / "line.lip", "LIPBYTES");
    writeFile(folder / "empty.lip", "");

    const FileReport fuz = check(folder / "line.fuz");
    EXPECT_EQ(fuz.kind, "fuz");
    EXPECT_EQ(fuz.lipBytes, 8);
    EXPECT_EQ(fuz.sampleRate, 22050u);
    EXPECT_TRUE(fuz.notes.empty());
    const FileReport quiet = check(folder / "quiet.fuz");
    EXPECT_EQ(quiet.notes, std::vector<std::string>{"lip-empty"});
    const FileReport wav = check(folder / "line.wav");
    EXPECT_EQ(wav.kind, "wav");
    EXPECT_EQ(wav.codec, "PCM");
    EXPECT_EQ(wav.bits, 16u);
    EXPECT_NEAR(wav.seconds.value_or(0), 1.0, 1e-3);
    EXPECT_EQ(wav.bitRate, 22050u * 16);
    EXPECT_FALSE(wav.lipBytes);
    // A block of ADPCM holds many frames: its length comes from decoding, not the block count.
    const FileReport adpcm = check(folder / "adpcm.wav");
    EXPECT_EQ(adpcm.codec, "IMA ADPCM");
    // Ten blocks of 505 samples are 5050, or about 0.229 seconds. The 2560 bytes over that time
    // give the bit rate of about 89423 expected next.
    EXPECT_NEAR(adpcm.seconds.value_or(0), 5050.0 / 22050, 1e-3);
    EXPECT_NEAR(adpcm.bitRate.value_or(0), 2560 * 8 / (5050.0 / 22050), 10);
    // Sound ADPCM still has this one problem, so its report is left out of the loop below that
    // wants none.
    EXPECT_EQ(adpcm.problems, std::vector<std::string>{"wav-not-pcm16"});
    const FileReport lip = check(folder / "line.lip");
    EXPECT_EQ(lip.kind, "lip");
    EXPECT_EQ(lip.lipBytes, 8);
    EXPECT_FALSE(lip.sampleRate);
    EXPECT_EQ(check(folder / "empty.lip").notes, std::vector<std::string>{"lip-empty"});
    const FileReport twoChunks = check(folder / "twochunks.wav");
    for (const auto* report : {&fuz, &quiet, &wav, &lip, &twoChunks})
        EXPECT_TRUE(report->problems.empty()) << checkreport::reportLine(*report);
    // The shared sample is sound xWMA under a .wav name, which is its only problem.
    if (const auto sample = sampleXwma(); !sample.empty()) {
        const FileReport alarm = check(sample);
        EXPECT_EQ(alarm.kind, "xwma");
        EXPECT_EQ(alarm.problems, std::vector<std::string>{"wav-holds-xwma"});
    }
}

TEST(Check, CheckingWritesNothing) {
    TempFolder folder;
    writeFile(folder / "line.xwm", encodedChord(folder, 44100, 48000));
    // The encoding helper leaves its source and its output in the folder. They have to go before
    // the check runs, or the listing below would hold more than the checked file.
    std::filesystem::remove(folder / "source.wav");
    std::filesystem::remove(folder / "e.xwm");
    check(folder / "line.xwm");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"line.xwm"});
}

TEST(Check, ReportLineReadsBackAsWritten) {
    FileReport report;
    report.kind = "xwma";
    report.codec = "WMA v2";
    report.sampleRate = 44100;
    report.channels = 2;
    report.bits = 16;
    report.seconds = 1.25;
    report.bitRate = 48000;
    report.problems = {"xwm-rate-not-accepted", "wav-holds-xwma"};
    // The line is parsed with a CR LF end, as a Windows tool prints it. Equality covers every
    // field and the order of the problems.
    EXPECT_EQ(checkreport::parseReportLine(checkreport::reportLine(report) + "\r\n"), report);
    // Text with too few fields, or an error message in place of a report, must give no report and
    // not a half-filled one.
    EXPECT_FALSE(checkreport::parseReportLine("kind=xwma\tcodec=x"));
    EXPECT_FALSE(checkreport::parseReportLine("Error: something"));
}

}  // namespace
}  // namespace tembrix::xwmaconv::testing
