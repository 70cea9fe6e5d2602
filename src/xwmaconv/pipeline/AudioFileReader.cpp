#include "xwmaconv/pipeline/AudioFileReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "checkreport/ProblemCode.h"
#include "xwmaconv/container/FileInput.h"
#include "xwmaconv/container/FrameSync.h"
#include "xwmaconv/container/RiffChunks.h"
#include "xwmaconv/container/WaveFormat.h"
#include "xwmaconv/pipeline/DownmixMatrix.h"
#include "xwmaconv/pipeline/FiniteSamples.h"
#include "xwmaconv/pipeline/InputAudio.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

constexpr uint32_t kUnknownDataSize = 0xFFFFFFFF;  // streaming writers leave the size open
// FFmpeg's WAV reader checks whether 16-bit PCM data is really MP3 or ADTS AAC by probing up
// to 32 of its 4 KiB packets, 128 KiB, with every demuxer: most of the work of opening a
// voice line. The probes switch codecs only on seven MP3 frames or three AAC frames from the
// start, which the first 16 KiB hold at any MP3 bit rate and for AAC up to 5.1 channels.
constexpr int kCodecProbePackets = 4;
static_assert(kCodecProbePackets * 4096 == container::kFrameSyncWindow);
// Where the data cannot start such frames, the probe is cut to the one look at the first
// packet that FFmpeg always takes.
constexpr int kPlainPcmProbePackets = 0;
// WAV packets carry no timestamps, so FFmpeg would read and hold 50 of them, a whole voice
// line, waiting for one before it reports the stream; the first packet settles the codec
// probe above and the decoder's sample format, which is all that is needed.
constexpr int kWavTimestampProbePackets = 1;

bool holdsPlainSamples(const container::WaveFormat& format) {
    const uint16_t tag = format.formatTag;
    return tag == container::kFormatPcm || tag == container::kFormatFloat ||
           tag == container::kFormatExtensible;
}

// A format FFmpeg would read as something else, or as nothing: no channels, or PCM and float
// samples of fewer than 8 or more than 32 bits; and one the encoding refuses, before FFmpeg
// takes a field it cannot hold for another.
container::WaveFormat checkFormat(const container::FileInput& file, std::uint64_t formatAt) {
    uint8_t body[container::kWaveFormatSize];
    if (!file.readAt(static_cast<int64_t>(formatAt), body, sizeof body))
        throw std::runtime_error("truncated: the fmt chunk is cut short");
    const container::WaveFormat format = container::readWaveFormat(body);
    if (format.channels == 0) throw std::runtime_error("malformed: the fmt chunk gives 0 channels");
    checkInputFormat(format.sampleRate, format.channels);
    const uint16_t bits = format.bitsPerSample;
    if (holdsPlainSamples(format) && (bits < 8 || bits > 32))
        throw std::runtime_error("unsupported: " + std::to_string(bits) +
                                 " bits per sample; PCM and float audio take 8 to 32");
    return format;
}

// The bytes of one frame of plain samples; 0 for a coded format, whose frames are its own.
std::uint16_t plainFrameBytes(const container::WaveFormat& format) {
    return holdsPlainSamples(format) ? format.blockAlign : 0;
}

// What a WAV header says of its data: the data chunk's size and the bytes of one frame of
// plain samples (0 for a coded format).
struct WaveData {
    std::uint64_t size = kUnknownDataSize;
    std::uint16_t frameBytes = 0;
    int codecProbePackets = kCodecProbePackets;  // how many FFmpeg may probe for another codec
};

// How many packets FFmpeg may probe for MP3 or AAC in 16-bit PCM data from `dataAt`.
int codecProbePackets(const container::FileInput& file, const container::WaveFormat& format,
                      std::uint64_t dataAt) {
    if (format.formatTag != container::kFormatPcm || format.bitsPerSample != 16)
        return kCodecProbePackets;
    const auto held = static_cast<std::uint64_t>(file.size()) - dataAt;
    std::vector<uint8_t> start(
        static_cast<std::size_t>(std::min<std::uint64_t>(held, container::kFrameSyncWindow)));
    if (!file.readAt(static_cast<int64_t>(dataAt), start.data(), start.size()))
        return kCodecProbePackets;
    return container::mayStartCompressedFrames(start) ? kCodecProbePackets : kPlainPcmProbePackets;
}

// Plain samples come in whole frames; a part of one at the end is no sample, and FFmpeg
// refuses the packet that holds it. Data that FFmpeg found to be another codec under a PCM
// header has frames of its own.
void checkWholeFrames(const WaveData& data, AVCodecID codec) {
    const bool plainSamples = codec >= AV_CODEC_ID_PCM_S16LE && codec < AV_CODEC_ID_ADPCM_IMA_QT;
    if (plainSamples && data.frameBytes != 0 && data.size != kUnknownDataSize &&
        data.size % data.frameBytes != 0)
        throw InputRefusal(checkreport::problem::kWavPartialFrame,
                           "malformed: the data chunk holds " + std::to_string(data.size) +
                               " bytes, not a whole number of " + std::to_string(data.frameBytes) +
                               "-byte sample frames");
}

// FFmpeg plays a cut-off file as far as it goes; a converter must not pass off half a file
// as the whole, so the chunk structure is checked first.
WaveData checkRiffStructure(const container::FileInput& file) {
    container::WaveFormat format;
    bool hasFormat = false;
    const auto fileSize = static_cast<uint64_t>(file.size());
    for (container::RiffWalker walker(container::readerOf(file), fileSize);;) {
        const auto chunk = walker.next();
        if (!chunk) {
            throw std::runtime_error(hasFormat ? "truncated: no data chunk before the end"
                                               : "malformed: no fmt chunk");
        }
        if (chunk->is("fmt ")) {
            // Without its sample size a format would be read as 8-bit audio.
            if (chunk->size < container::kWaveFormatSize)
                throw std::runtime_error("malformed: the fmt chunk has " +
                                         std::to_string(chunk->size) +
                                         " bytes, too few to give the sample size");
            format = checkFormat(file, chunk->start);
            hasFormat = true;
        }
        if (chunk->is("data")) {
            if (!hasFormat) throw std::runtime_error("malformed: data chunk before the fmt chunk");
            const uint64_t held = fileSize - chunk->start;
            if (chunk->size != kUnknownDataSize && chunk->size > held)
                throw std::runtime_error("truncated: the data chunk holds " + std::to_string(held) +
                                         " of " + std::to_string(chunk->size) + " bytes");
            // FFmpeg reads the last data chunk of several: which one it is is not looked for, so
            // neither its size nor its start is known here.
            bool severalData = false;
            while (!severalData) {
                const auto later = walker.next();
                if (!later) break;
                severalData = later->is("data");
            }
            if (severalData) return {kUnknownDataSize, plainFrameBytes(format), kCodecProbePackets};
            return {chunk->size, plainFrameBytes(format),
                    codecProbePackets(file, format, chunk->start)};
        }
    }
}

// The WAVE form carries no packet table for WMA, so such a stream would decode only in part.
void refuseWma(AVCodecID codec) {
    if (codec == AV_CODEC_ID_WMAV1 || codec == AV_CODEC_ID_WMAV2 || codec == AV_CODEC_ID_WMAPRO ||
        codec == AV_CODEC_ID_WMALOSSLESS || codec == AV_CODEC_ID_WMAVOICE)
        throw std::runtime_error(
            "holds WMA audio in a WAVE file, which is not converted (xWMA files have the RIFF "
            "form XWMA)");
}

bool isRiffWave(const container::FileInput& file) {
    const auto riff = container::readRiffHeader(container::readerOf(file));
    return riff && riff->is("WAVE");
}

// The WAV reader for RIFF WAVE bytes, whose structure is checked first; for other bytes none,
// for FFmpeg to tell the format from them.
const AVInputFormat* demuxerFor(const container::FileInput& file, WaveData& data) {
    if (file.size() == 0) throw std::runtime_error("an empty file, not audio that can be read");
    if (!isRiffWave(file)) return nullptr;
    data = checkRiffStructure(file);
    return av_find_input_format("wav");
}

// FFmpeg's codes say little about a file: damaged data comes back as "Operation not permitted",
// "Cannot allocate memory" or an error number. Our own words replace them.
void check(int status, const char* what) {
    if (status < 0) throw std::runtime_error(what);
}

const char* const kNotAudio =
    "not audio that can be read (its bytes are none of WAV, xWMA, MP3, Ogg Vorbis or Opus, FLAC, "
    "MP4/M4A or AAC)";

// The format as people name it, from the reader FFmpeg chose for the bytes.
std::string containerName(const AVInputFormat* demuxer) {
    const std::string_view name = demuxer->name;
    if (name == "mp3") return "MP3";
    if (name == "ogg") return "Ogg";
    if (name == "flac") return "FLAC";
    if (name == "aac") return "AAC";
    if (name == "wav") return "WAV";
    if (name == "w64") return "Wave64";
    if (name.starts_with("mov,")) return "MP4";
    return "audio";
}

// The stream's codec as people name it; the container's name for plain samples.
std::string streamName(AVCodecID codec, const std::string& container) {
    switch (codec) {
        case AV_CODEC_ID_AAC:
            return "AAC";
        case AV_CODEC_ID_MP3:
            return "MP3";
        case AV_CODEC_ID_VORBIS:
            return "Ogg Vorbis";
        case AV_CODEC_ID_OPUS:
            return "Ogg Opus";
        case AV_CODEC_ID_FLAC:
            return "FLAC";
        default:
            return container;
    }
}

}  // namespace

struct AudioFileReader::Session {
    explicit Session(const std::filesystem::path& path) : file(path) {}

    container::FileInput file;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwrContext* resampler = nullptr;
    AVChannelLayout inputLayout{};
    int stream = -1;
    int convertedRate = 0;
    bool finished = false;
    WaveData waveData;                 // what a WAV file's header says of its data
    std::string formatName = "audio";  // for messages: "the MP3 data is damaged"
    std::size_t packetsSent = 0;

    ~Session() {
        swr_free(&resampler);
        av_channel_layout_uninit(&inputLayout);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // A failure of FFmpeg's for the data: our read error where there was one, else damage.
    [[noreturn]] void failDamaged(const std::string& detail) const {
        if (!file.readFailure().empty()) throw std::runtime_error(file.readFailure());
        throw std::runtime_error("the " + formatName + " data is damaged: " + detail);
    }

    void checkData(int status, const char* detail) const {
        if (status < 0) failDamaged(detail);
    }

    // A packet's failure, named by its number in the stream; the text is made only then.
    void checkPacket(int status, const char* doing, std::size_t number) const {
        if (status < 0)
            failDamaged(std::string(doing) + " packet " + std::to_string(number) + " failed");
    }

    // The reader for the bytes, as FFmpeg would pick it when opening; knowing it first lets a
    // file that it then cannot open be named as damaged rather than as no audio. `sure` tells
    // whether the bytes matched the format well or only at a guess.
    const AVInputFormat* probe(bool& sure) {
        const AVInputFormat* demuxer = nullptr;
        const int score = av_probe_input_buffer2(file.io(), &demuxer, nullptr, nullptr, 0, 0);
        if (score < 0 || demuxer == nullptr) {
            if (!file.readFailure().empty()) throw std::runtime_error(file.readFailure());
            throw std::runtime_error(kNotAudio);
        }
        sure = score > AVPROBE_SCORE_RETRY;
        return demuxer;
    }

    void open(const AVInputFormat* demuxer) {
        // Failures come back as one error line of our own; FFmpeg's log would add more.
        av_log_set_level(AV_LOG_QUIET);
        const bool wave = demuxer != nullptr;
        bool sure = true;
        if (!wave) demuxer = probe(sure);
        formatName = containerName(demuxer);
        format = avformat_alloc_context();
        if (format == nullptr) throw std::bad_alloc();
        format->pb = file.io();
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        format->max_probe_packets = waveData.codecProbePackets;
        if (wave) format->max_ts_probe = kWavTimestampProbePackets;
        if (avformat_open_input(&format, nullptr, demuxer, nullptr) < 0) {
            if (file.readFailure().empty() && wave)
                throw std::runtime_error("malformed WAV header");
            if (file.readFailure().empty() && !sure) throw std::runtime_error(kNotAudio);
            failDamaged("its headers cannot be read");
        }
        checkData(avformat_find_stream_info(format, nullptr), "its streams cannot be read");
        stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (stream < 0) throw std::runtime_error("not audio that can be read: no audio stream");
        const AVCodecParameters* parameters = format->streams[stream]->codecpar;
        // An xWMA file's packet table is what the WAVE form lacks.
        if (std::string_view(demuxer->name) != "xwma") refuseWma(parameters->codec_id);
        if (wave) checkWholeFrames(waveData, parameters->codec_id);
        formatName = streamName(parameters->codec_id, formatName);
        const char* unsupported =
            wave ? "unsupported WAV sample format" : "unsupported audio codec";
        const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
        if (decoder == nullptr) throw std::runtime_error(unsupported);
        codec = avcodec_alloc_context3(decoder);
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        if (codec == nullptr || packet == nullptr || frame == nullptr) throw std::bad_alloc();
        checkData(avcodec_parameters_to_context(codec, parameters),
                  "its stream parameters cannot be read");
        checkData(avcodec_open2(codec, decoder, nullptr),
                  "its decoder refuses the stream's parameters");
        if (codec->sample_rate <= 0 || codec->ch_layout.nb_channels <= 0)
            failDamaged("it gives no sample rate or channel count");
        if (codec->ch_layout.order == AV_CHANNEL_ORDER_NATIVE)
            check(av_channel_layout_copy(&inputLayout, &codec->ch_layout),
                  "cannot read the channel layout");
        else
            av_channel_layout_default(&inputLayout, codec->ch_layout.nb_channels);
    }

    void openResampler(int outputRate, int outputChannels) {
        AVChannelLayout outputLayout{};
        av_channel_layout_default(&outputLayout, outputChannels);
        check(swr_alloc_set_opts2(&resampler, &outputLayout, AV_SAMPLE_FMT_FLTP, outputRate,
                                  &inputLayout, codec->sample_fmt, codec->sample_rate, 0, nullptr),
              "cannot set up the sample conversion");
        // Into float, FFmpeg's own mix is not normalised: its stereo to mono sums both channels
        // at -3 dB, so equal channels come out 3 dB louder and clip near full scale. Scaled so
        // that no output can pass full scale, equal channels keep their level.
        check(av_opt_set_double(resampler, "rematrix_maxval", 1.0, 0),
              "cannot set up the sample conversion");
        // FFmpeg only mixes channel counts it knows a layout for; the others get our matrix.
        if (inputLayout.order != AV_CHANNEL_ORDER_NATIVE) {
            const auto matrix = downmixMatrix(inputLayout.nb_channels, outputChannels);
            check(swr_set_matrix(resampler, matrix.data(), inputLayout.nb_channels),
                  "cannot set up the sample conversion");
        }
        check(swr_init(resampler), "cannot set up the sample conversion");
    }

    // Converts `inputCount` samples; returns how many came out.
    int append(codec::PcmAudio& audio, const uint8_t** input, int inputCount) {
        const int room = swr_get_out_samples(resampler, inputCount);
        if (room <= 0) return 0;
        std::vector<float*> out;
        const size_t have = audio.frameCount();
        for (auto& channel : audio.channels) {
            channel.resize(have + static_cast<size_t>(room));
            out.push_back(channel.data() + have);
        }
        const int made = swr_convert(resampler, reinterpret_cast<uint8_t**>(out.data()), room,
                                     input, inputCount);
        check(made, "sample conversion failed");
        for (auto& channel : audio.channels) {
            channel.resize(have + static_cast<size_t>(made));
            for (auto sample = channel.begin() + static_cast<std::ptrdiff_t>(have);
                 sample != channel.end(); ++sample)
                *sample = std::clamp(*sample * 32768.0f, -32768.0f, 32767.0f);
        }
        return made;
    }

    // Converts the next decoded frame into `audio`, or feeds the decoder when it has none;
    // returns the frames added, 0 while the decoder or the resampler fills.
    int convertNext(codec::PcmAudio& audio) {
        const int status = avcodec_receive_frame(codec, frame);
        if (status == AVERROR(EAGAIN)) {
            feedDecoder();
            return 0;
        }
        if (status == AVERROR_EOF) {
            // What the resampler still holds; nothing more at the very end.
            const int made = append(audio, nullptr, 0);
            finished = made <= 0;
            return made;
        }
        checkPacket(status, "decoding", packetsSent);
        makeSamplesFinite(*frame);
        const int made =
            append(audio, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
        av_frame_unref(frame);
        return made;
    }

    void feedDecoder() {
        const int status = av_read_frame(format, packet);
        if (status == AVERROR_EOF) {
            checkData(avcodec_send_packet(codec, nullptr), "its last packets do not decode");
            return;
        }
        checkPacket(status, "reading", packetsSent + 1);
        if (packet->stream_index == stream) {
            ++packetsSent;
            checkPacket(avcodec_send_packet(codec, packet), "decoding", packetsSent);
        }
        av_packet_unref(packet);
    }
};

AudioFileReader::AudioFileReader(const std::filesystem::path& file, std::int64_t skipped)
    : session_(std::make_unique<Session>(file)) {
    if (skipped > 0) {
        session_->file.replaceStart({}, skipped);
        session_->open(nullptr);
        return;
    }
    session_->open(demuxerFor(session_->file, session_->waveData));
}

AudioFileReader::~AudioFileReader() = default;

int AudioFileReader::sampleRate() const {
    return session_->codec->sample_rate;
}
int AudioFileReader::channels() const {
    return session_->codec->ch_layout.nb_channels;
}
const std::string& AudioFileReader::formatName() const {
    return session_->formatName;
}

void AudioFileReader::convertTo(int outputRate, int outputChannels) {
    session_->openResampler(outputRate, outputChannels);
    session_->convertedRate = outputRate;
}

int64_t AudioFileReader::expectedFrames() const {
    const AVStream* stream = session_->format->streams[session_->stream];
    if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0) return 0;
    const int rate = session_->convertedRate > 0 ? session_->convertedRate : sampleRate();
    return av_rescale_q(stream->duration, stream->time_base, AVRational{1, rate});
}

size_t AudioFileReader::read(codec::PcmAudio& window, size_t frames) {
    size_t added = 0;
    while (added < frames && !session_->finished)
        added += static_cast<size_t>(session_->convertNext(window));
    return added;
}

}  // namespace tembrix::xwmaconv::pipeline
