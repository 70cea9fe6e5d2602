// `xwmaconv --check` over a table of damaged files, each of which must show its problem code,
// and clean files, which must show none.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "EncodedXwma.h"
#include "ToolRun.h"
#include "checkreport/FileReport.h"

namespace tembrix::xwmaconv::testing {
namespace {

using checkreport::FileReport;
using tembrix::testing::fuzOf;

FileReport check(const std::filesystem::path& file) {
    const auto run = runXwmaconv({"--check", file.string()});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    const auto report = checkreport::parseReportLine(run.standardOutput);
    EXPECT_TRUE(report) << run.standardOutput;
    return report.value_or(FileReport{});
}

bool has(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void putLittle32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// A WAV header and `dataBytes` bytes of silence; `announced` overrides the data size field.
std::string waveOf(std::uint16_t tag, std::uint16_t bits, std::uint32_t dataBytes,
                   std::optional<std::uint32_t> announced = std::nullopt) {
    std::string file = "RIFF0000WAVEfmt ";
    file += std::string("\x10\0\0\0", 4);
    const std::uint16_t channels = 1;
    const std::uint32_t rate = 22050;
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    file += std::string(16, '\0');
    file[20] = static_cast<char>(tag);
    file[22] = static_cast<char>(channels);
    putLittle32(file, 24, rate);
    putLittle32(file, 28, rate * align);
    file[32] = static_cast<char>(align);
    file[34] = static_cast<char>(bits);
    file += "data0000";
    putLittle32(file, file.size() - 4, announced.value_or(dataBytes));
    file += std::string(dataBytes, '\0');
    putLittle32(file, 4, static_cast<std::uint32_t>(file.size() - 8));
    return file;
}

struct Damage {
    const char* name;
    const char* code;
    std::function<std::string(const std::string& xwm)> bytes;
};

TEST(Check, EachDamageShowsItsProblemCode) {
    TempFolder folder;
    const std::string xwm = encodedChord(folder, 44100, 32000);
    const std::vector<Damage> damages = {
        {"magic.fuz", "fuz-bad-header",
         [](const std::string& x) { return "FUZX" + fuzOf("L", x).substr(4); }},
        {"version.fuz", "fuz-bad-header",
         [](const std::string& x) {
             auto fuz = fuzOf("L", x);
             fuz[4] = 2;
             return fuz;
         }},
        {"lip.fuz", "fuz-lip-past-end",
         [](const std::string& x) {
             auto fuz = fuzOf("L", x);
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
             return rebuiltXwma(x, [](auto&, auto& dpds, auto&) { dpds.pop_back(); });
         }},
        {"packet.xwm", "xwm-partial-packet",
         [](const std::string& x) {
             return rebuiltXwma(x, [](auto&, auto&, auto& data) { data.resize(data.size() - 7); });
         }},
        {"rate.xwm", "xwm-rate-not-accepted",
         [](const std::string& x) {
             return rebuiltXwma(x,
                                [](auto& format, auto&, auto&) { format.avgBytesPerSec = 8000; });
         }},
        {"decode.xwm", "xwm-decode-failed",
         [](const std::string& x) {
             return rebuiltXwma(
                 x, [](auto&, auto&, auto& data) { std::fill(data.begin(), data.end(), 0xFF); });
         }},
        {"empty.xwm", "xwm-decode-failed",
         [](const std::string& x) {
             return rebuiltXwma(x, [](auto&, auto& dpds, auto& data) {
                 dpds.clear();
                 data.clear();
             });
         }},
        {"inner.fuz", "xwm-dpds-mismatch",
         [](const std::string& x) {
             return fuzOf("L", rebuiltXwma(x, [](auto&, auto& dpds, auto&) { dpds.back() += 1; }));
         }},
        {"deep.wav", "wav-not-pcm16", [](const std::string&) { return waveOf(1, 24, 300); }},
        {"float.wav", "wav-not-pcm16", [](const std::string&) { return waveOf(3, 32, 400); }},
        {"long.wav", "wav-size-mismatch",
         [](const std::string&) { return waveOf(1, 16, 200, 4000); }},
        {"riff.wav", "wav-size-mismatch",
         [](const std::string&) {
             auto wav = waveOf(1, 16, 200);
             putLittle32(wav, 4, 100000);
             return wav;
         }},
        {"nofmt.wav", "wav-bad-header",
         [](const std::string&) { return std::string("RIFF\4\0\0\0WAVE", 12); }},
        {"holds.wav", "wav-holds-xwma", [](const std::string& x) { return x; }},
        {"holds.xwm", "xwm-holds-pcm", [](const std::string&) { return waveOf(1, 16, 200); }},
    };
    for (const auto& damage : damages) {
        writeFile(folder / damage.name, damage.bytes(xwm));
        const FileReport report = check(folder / damage.name);
        EXPECT_TRUE(has(report.problems, damage.code))
            << damage.name << " lacks " << damage.code << ": " << checkreport::reportLine(report);
    }
}

TEST(Check, AFolderInPlaceOfAFileIsUnreadable) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "line.xwm");
    EXPECT_EQ(check(folder / "line.xwm").problems, std::vector<std::string>{"unreadable"});
}

TEST(Check, EveryRateOurEncoderWritesIsClean) {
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
            EXPECT_GT(report.bitRate.value_or(0), bitRate / 2) << line;
        }
    }
}

TEST(Check, CleanFilesOfEveryKindShowTheirFactsAndNoProblem) {
    TempFolder folder;
    const std::string xwm = encodedChord(folder, 22050, 48000, 2);
    writeFile(folder / "line.fuz", fuzOf("LIPBYTES", xwm));
    writeFile(folder / "quiet.fuz", fuzOf("", xwm));
    writeFile(folder / "line.wav", waveOf(1, 16, 44100));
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
    const FileReport lip = check(folder / "line.lip");
    EXPECT_EQ(lip.kind, "lip");
    EXPECT_EQ(lip.lipBytes, 8);
    EXPECT_FALSE(lip.sampleRate);
    EXPECT_EQ(check(folder / "empty.lip").notes, std::vector<std::string>{"lip-empty"});
    for (const auto* report : {&fuz, &quiet, &wav, &lip})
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
    EXPECT_EQ(checkreport::parseReportLine(checkreport::reportLine(report) + "\r\n"), report);
    EXPECT_FALSE(checkreport::parseReportLine("kind=xwma\tcodec=x"));
    EXPECT_FALSE(checkreport::parseReportLine("Error: something"));
}

}  // namespace
}  // namespace tembrix::xwmaconv::testing
