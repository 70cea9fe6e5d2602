/*
 * Makes WAV files from generated audio, decodes files through FFmpeg and measures how close two
 * signals are. Samples are floats in 16-bit units throughout, so decoded channels can be compared
 * with their source directly. FFmpeg's log callback is process-wide: a decode points logTarget at
 * its own list, and the mutex guards that pointer.
 */
#include "TestAudio.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <numbers>
#include <stdexcept>

#include "platform/Utf8Path.h"

namespace tembrix::xwmaconv::testing {
namespace {

void putLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::mutex logMutex;
std::vector<std::string>* logTarget = nullptr;

void collectComplaints(void* avcl, int level, const char* format, va_list args) {
    // FFmpeg's levels rise with verbosity, and a custom callback receives messages of every level,
    // so the filter has to be here.
    if (level > AV_LOG_WARNING) return;
    char line[1024];
    int prefix = 1;
    av_log_format_line(avcl, level, format, args, line, sizeof line, &prefix);
    const std::lock_guard lock(logMutex);
    if (logTarget != nullptr) logTarget->emplace_back(line);
}

// FFmpeg reports failure as a negative number; this turns it into an exception.
void check(int status, const char* what) {
    if (status < 0) throw std::runtime_error(what);
}

}  // namespace

std::string waveFile(const codec::PcmAudio& audio) {
    const auto channels = static_cast<uint32_t>(audio.channels.size());
    const auto dataSize = static_cast<uint32_t>(audio.frameCount() * channels * 2);
    std::string out = "RIFF";
    // The RIFF size counts "WAVE" (4), the format chunk (24) and the data header (8) besides the
    // samples: 100 stereo frames give 400 data bytes and 436 here.
    putLe(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, channels, 2);
    putLe(out, static_cast<uint32_t>(audio.sampleRate), 4);
    putLe(out, static_cast<uint32_t>(audio.sampleRate) * channels * 2, 4);
    putLe(out, channels * 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, dataSize, 4);
    for (size_t i = 0; i < audio.frameCount(); ++i) {
        for (const auto& channel : audio.channels) {
            // Clamping comes before the cast because converting an out-of-range float to int16_t
            // is undefined; 40000 becomes 32767.
            const float v = std::clamp(std::round(channel[i]), -32768.0f, 32767.0f);
            putLe(out, static_cast<uint32_t>(static_cast<int16_t>(v)), 2);
        }
    }
    return out;
}

DecodedAudio decodeWithFfmpeg(const std::filesystem::path& file) {
    DecodedAudio result;
    {
        const std::lock_guard lock(logMutex);
        // There is one target for the whole process, so decodes must run one at a time to keep
        // their complaints apart.
        logTarget = &result.complaints;
    }
    av_log_set_level(AV_LOG_WARNING);
    av_log_set_callback(collectComplaints);
    AVFormatContext* format = nullptr;
    check(avformat_open_input(&format, platform::utf8FromPath(file).c_str(), nullptr, nullptr),
          "cannot open");
    const AVCodecParameters* parameters = format->streams[0]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, parameters);
    context->pkt_timebase = format->streams[0]->time_base;
    check(avcodec_open2(context, codec, nullptr), "cannot open the decoder");
    result.sampleRate = context->sample_rate;
    result.channels.resize(static_cast<size_t>(context->ch_layout.nb_channels));
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Takes every frame the decoder has ready. Each plane is read as floats, so the decoder must
    // deliver planar float samples; 0.5 becomes 16384.
    auto drain = [&] {
        while (avcodec_receive_frame(context, frame) == 0) {
            for (size_t c = 0; c < result.channels.size(); ++c) {
                const auto* samples = reinterpret_cast<const float*>(frame->extended_data[c]);
                for (int i = 0; i < frame->nb_samples; ++i)
                    result.channels[c].push_back(samples[i] * 32768.0f);
            }
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        // A refused packet is noted and decoding goes on, so the caller sees the complaint along
        // with the remaining audio.
        if (avcodec_send_packet(context, packet) < 0) result.complaints.emplace_back("send failed");
        av_packet_unref(packet);
        drain();
    }
    // A null packet tells the decoder that the input has ended, and the second drain collects the
    // frames it held back.
    avcodec_send_packet(context, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    av_log_set_callback(av_log_default_callback);
    const std::lock_guard lock(logMutex);
    logTarget = nullptr;
    return result;
}

double snrDb(const std::vector<float>& source, const std::vector<float>& decoded) {
    double signal = 0, noise = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        // Samples missing from `decoded` count as silence, so a lost tail adds noise; extra ones
        // are ignored.
        const double d = i < decoded.size() ? decoded[i] : 0.0;
        signal += static_cast<double>(source[i]) * source[i];
        noise += (source[i] - d) * (source[i] - d);
    }
    // The floors avoid dividing by zero and taking the logarithm of zero. A source of 1000 decoded
    // as 900 gives 1000000 / 10000, or 20 dB.
    return 10.0 * std::log10(std::max(signal, 1e-9) / std::max(noise, 1e-9));
}

std::vector<float> lowPassed(const std::vector<float>& samples, int sampleRate, double edgeHz) {
    // Blackman-windowed sinc: more than 70 dB down one transition width above the edge.
    constexpr int kHalf = 255;
    const double cutoff = edgeHz / sampleRate;
    std::vector<double> taps(2 * kHalf + 1);
    for (int i = -kHalf; i <= kHalf; ++i) {
        const double w = 0.42 + 0.5 * std::cos(std::numbers::pi * i / kHalf) +
                         0.08 * std::cos(2 * std::numbers::pi * i / kHalf);
        const double sinc =
            i == 0 ? 2 * cutoff
                   : std::sin(2 * std::numbers::pi * cutoff * i) / (std::numbers::pi * i);
        taps[static_cast<size_t>(i + kHalf)] = w * sinc;
    }
    const auto n = static_cast<ptrdiff_t>(samples.size());
    std::vector<float> out(samples.size());
    for (ptrdiff_t i = 0; i < n; ++i) {
        double sum = 0;
        // The range is clipped to the signal, so samples beyond either end count as zero. At i = 0
        // it starts at the centre tap, 255; the taps are symmetric, which keeps the output in step
        // with the input.
        for (ptrdiff_t j = std::max<ptrdiff_t>(0, i - kHalf); j <= std::min(n - 1, i + kHalf); ++j)
            sum += taps[static_cast<size_t>(j - i + kHalf)] * samples[static_cast<size_t>(j)];
        out[static_cast<size_t>(i)] = static_cast<float>(sum);
    }
    return out;
}

}  // namespace tembrix::xwmaconv::testing
