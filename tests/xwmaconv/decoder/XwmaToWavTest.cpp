// Decoding the shared sample through the command line, against FFmpeg's own decode of it.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "ToolRun.h"
#include "WmaProStream.h"
#include "XwmaBytes.h"
#include "platform/Utf8Path.h"
#include "xwmaconv/container/XwmaContainer.h"

namespace tembrix::xwmaconv::testing {
namespace {

constexpr std::size_t kSampleFrames = 180224;

struct Wav {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::vector<std::int16_t> samples;
};

template <typename T>
T field(const std::string& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Reads the canonical 44-byte-header WAV file the tool writes.
Wav readWav(const std::filesystem::path& file) {
    const std::string bytes = readFile(file);
    Wav wav;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0 ||
        field<std::uint16_t>(bytes, 20) != 1 || field<std::uint16_t>(bytes, 34) != 16 ||
        field<std::uint32_t>(bytes, 40) != bytes.size() - 44) {
        ADD_FAILURE() << file << " is not a complete 16-bit PCM WAV file";
        return wav;
    }
    wav.channels = field<std::uint16_t>(bytes, 22);
    wav.sampleRate = field<std::uint32_t>(bytes, 24);
    wav.samples.resize((bytes.size() - 44) / 2);
    std::memcpy(wav.samples.data(), bytes.data() + 44, wav.samples.size() * 2);
    return wav;
}

// FFmpeg's decode of `file`, opened by name and converted by its resampler.
std::vector<std::int16_t> ffmpegDecode(const std::filesystem::path& file) {
    std::vector<std::int16_t> samples;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, platform::utf8FromPath(file).c_str(), nullptr, nullptr) < 0)
        return samples;
    const AVCodecParameters* parameters = format->streams[0]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, parameters);
    avcodec_open2(context, codec, nullptr);
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &context->ch_layout, AV_SAMPLE_FMT_S16, context->sample_rate,
                        &context->ch_layout, context->sample_fmt, context->sample_rate, 0, nullptr);
    swr_init(resampler);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto drainFrames = [&] {
        while (avcodec_receive_frame(context, frame) >= 0) {
            const std::size_t at = samples.size();
            samples.resize(at + static_cast<std::size_t>(frame->nb_samples) * 2);
            auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + at);
            swr_convert(resampler, &out, frame->nb_samples,
                        const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        avcodec_send_packet(context, packet);
        av_packet_unref(packet);
        drainFrames();
    }
    avcodec_send_packet(context, nullptr);
    drainFrames();
    av_frame_free(&frame);
    av_packet_free(&packet);
    swr_free(&resampler);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return samples;
}

TEST(XwmaToWav, SampleDecodesToTheAnnouncedLengthSampleForSampleAsFfmpeg) {
    if (sampleXwma().empty())
        GTEST_SKIP() << "shared xWMA sample not found under " TEMBRIX_TESTDATA_DIR;
    const TempFolder folder;
    const auto output = folder / "Alarm01.wav";
    const auto result = runXwmaconv({"-b", "32000", sampleXwma().string(), output.string()});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    // The bit rate the main program always passes means nothing here and is not noted, so
    // that every file of a run does not carry the same note; -m would have changed the sound.
    EXPECT_EQ(result.standardError, "");
    const auto mono = runXwmaconv({"-m", sampleXwma().string(), (folder / "mono.wav").string()});
    EXPECT_EQ(mono.standardError,
              "Note: " + sampleXwma().string() +
                  ": decoded; -m, -n, --trim and --denoise apply to encoding only\n");

    const Wav wav = readWav(output);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 32000u);
    ASSERT_EQ(wav.samples.size(), kSampleFrames * 2);
    auto reference = ffmpegDecode(sampleXwma());
    ASSERT_FALSE(reference.empty());
    reference.resize(std::min(reference.size(), wav.samples.size()));
    EXPECT_TRUE(std::equal(reference.begin(), reference.end(), wav.samples.begin()));
}

// The tail after the RIFF form: on Linux a sparse 64 GiB, more than any machine holds in memory.
// Windows (and wine) allocate a file when it is extended, so there it only passes the 32-bit
// mark and needs 5 GiB of free disk rather than 64.
#ifdef _WIN32
constexpr std::uintmax_t kLongFileSize = std::uintmax_t{5} << 30;
#else
constexpr std::uintmax_t kLongFileSize = std::uintmax_t{64} << 30;
#endif

// A file ends where its RIFF header says: whatever follows is never read, however large.
TEST(XwmaToWav, BytesPastTheRiffFormAreIgnored) {
    if (sampleXwma().empty())
        GTEST_SKIP() << "shared xWMA sample not found under " TEMBRIX_TESTDATA_DIR;
    const TempFolder folder;
    writeFile(folder / "in.xwm", readFile(sampleXwma()) + std::string(4096, '\xff'));
    std::filesystem::resize_file(folder / "in.xwm", kLongFileSize);
    const auto result = runXwmaconv({(folder / "in.xwm").string(), (folder / "out.wav").string()});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const auto reference = runXwmaconv({sampleXwma().string(), (folder / "ref.wav").string()});
    ASSERT_EQ(reference.exitStatus, 0) << reference.standardError;
    EXPECT_EQ(readFile(folder / "out.wav"), readFile(folder / "ref.wav"));
}

// 5.1 WMA Pro, announced with its own format tag or as an extensible format.
TEST(XwmaToWav, WmaProFiveOneDecodesToSixChannelsOfTheAnnouncedLength) {
    for (const bool extensible : {false, true}) {
        SCOPED_TRACE(extensible ? "extensible format" : "plain format");
        const TempFolder folder;
        constexpr int kPackets = 20;
        writeFile(folder / "in.xwm", wmaProFile(kPackets, extensible));
        const auto result =
            runXwmaconv({(folder / "in.xwm").string(), (folder / "out.wav").string()});
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardError, "");
        const Wav wav = readWav(folder / "out.wav");
        EXPECT_EQ(wav.channels, kProChannels);
        EXPECT_EQ(wav.sampleRate, 48000u);
        EXPECT_EQ(wav.samples.size(), std::size_t{kPackets} * kProFrameLength * kProChannels);
        EXPECT_TRUE(std::all_of(wav.samples.begin(), wav.samples.end(),
                                [](std::int16_t sample) { return sample == 0; }));
    }
}

// The dpds table's last entry fixes the length: decoder output past it is cut, a shortfall is
// silence, and without a table everything decoded is kept. The table has one entry per packet.
struct LengthCase {
    const char* name;
    std::optional<std::uint32_t> announcedFrames;
    std::size_t expectedFrames;
};

void PrintTo(const LengthCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class XwmaToWavLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(XwmaToWavLength, FollowsTheDpdsTable) {
    if (sampleXwma().empty())
        GTEST_SKIP() << "shared xWMA sample not found under " TEMBRIX_TESTDATA_DIR;
    const std::string original = readFile(sampleXwma());
    const std::vector<std::uint8_t> file(original.begin(), original.end());
    std::string error;
    const auto layout = xwmaconv::testing::parseXwmaBytes(file, error);
    ASSERT_TRUE(layout) << error;
    std::vector<std::uint32_t> dpds;
    if (GetParam().announcedFrames) {
        for (std::uint32_t entry = 4; entry < 60; entry += 4) dpds.push_back(entry);
        dpds.push_back(*GetParam().announcedFrames * 4);
    }
    const auto changed = xwmaconv::testing::buildXwmaFile(
        layout->format, dpds, std::span(file).subspan(layout->dataOffset, layout->dataSize));

    const TempFolder folder;
    writeFile(folder / "in.xwm", std::string(changed.begin(), changed.end()));
    const auto result = runXwmaconv({(folder / "in.xwm").string(), (folder / "out.wav").string()});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;

    const Wav wav = readWav(folder / "out.wav");
    ASSERT_EQ(wav.samples.size(), GetParam().expectedFrames * 2);
    const auto reference = ffmpegDecode(sampleXwma());
    const std::size_t common = std::min(reference.size(), wav.samples.size());
    EXPECT_TRUE(std::equal(reference.begin(), reference.begin() + common, wav.samples.begin()));
    if (GetParam().expectedFrames > kSampleFrames) {
        EXPECT_TRUE(std::all_of(wav.samples.begin() + kSampleFrames * 2, wav.samples.end(),
                                [](std::int16_t sample) { return sample == 0; }));
    }
}

// Chunks the decoder does not need, an odd-sized one with its pad byte among them, change
// nothing in what comes out.
TEST(XwmaToWav, OddSizedChunkBeforeTheDataIsPassedOver) {
    if (sampleXwma().empty())
        GTEST_SKIP() << "shared xWMA sample not found under " TEMBRIX_TESTDATA_DIR;
    std::string file = readFile(sampleXwma());
    const auto data = file.find("data");
    file.insert(data, std::string("LIST\3\0\0\0abc\0", 12));
    const auto riffSize = static_cast<std::uint32_t>(file.size() - 8);
    std::memcpy(file.data() + 4, &riffSize, 4);
    const TempFolder folder;
    writeFile(folder / "odd.xwm", file);
    const auto odd = runXwmaconv({(folder / "odd.xwm").string(), (folder / "odd.wav").string()});
    ASSERT_EQ(odd.exitStatus, 0) << odd.standardError;
    ASSERT_EQ(runXwmaconv({sampleXwma().string(), (folder / "plain.wav").string()}).exitStatus, 0);
    EXPECT_EQ(readFile(folder / "odd.wav"), readFile(folder / "plain.wav"));
}

INSTANTIATE_TEST_SUITE_P(Cases, XwmaToWavLength,
                         ::testing::Values(LengthCase{"Shorter", 1000, 1000},
                                           LengthCase{"Longer", 200000, 200000},
                                           LengthCase{"NoTable", std::nullopt, kSampleFrames}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace tembrix::xwmaconv::testing
