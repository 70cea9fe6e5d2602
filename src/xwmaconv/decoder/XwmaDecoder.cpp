/*
 * Decodes an xWMA stream with FFmpeg and hands it on as interleaved 16-bit samples. A Session
 * opens the demuxer, the decoder and the sample converter in that order, since each takes its
 * parameters from the one before, and then moves packets to frames to the sink until the data ends
 * or the frame limit is reached. Its steps return an empty string for success and the reason
 * otherwise. Errors the decoder merely logs are counted through FFmpeg's log callback and fail the
 * run as well.
 */
#include "xwmaconv/decoder/XwmaDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdarg>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tembrix::xwmaconv::decoder {
namespace {

// FFmpeg's free functions take the address of a pointer and set it to null, so this deleter and
// those below pass the address of their own parameter.
struct FormatContextDeleter {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecContextDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ConverterDeleter {
    void operator()(SwrContext* converter) const { swr_free(&converter); }
};

// WMA Pro answers a lost or damaged packet with a line in FFmpeg's log and decodes on, where
// WMA v2 returns an error; the decoder's logged errors are its damage, so both are found alike.
thread_local const void* countedDecoder = nullptr;
thread_local std::size_t loggedErrors = 0;

void countDecoderErrors(void* context, int level, const char*, va_list) {
    // Lower levels are more severe, so fatal messages count and warnings do not. The callback
    // receives messages from other FFmpeg contexts too, which the pointer comparison leaves out.
    if (level <= AV_LOG_ERROR && context != nullptr && context == countedDecoder) ++loggedErrors;
}

// Counts the errors the decoder `decoder` logs while it lives; nothing is printed.
class LoggedErrors {
  public:
    // The decoder and the count are kept per thread, so one thread can have only one of these
    // objects at a time.
    explicit LoggedErrors(const void* decoder) {
        countedDecoder = decoder;
        loggedErrors = 0;
        av_log_set_callback(countDecoderErrors);
    }
    ~LoggedErrors() {
        av_log_set_callback(av_log_default_callback);
        countedDecoder = nullptr;
    }
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;
    std::size_t count() const { return loggedErrors; }
};

class Session {
  public:
    // No limit becomes the largest size_t, so the limit tests need no special case. The input and
    // the sink are held by reference and must outlive the session.
    Session(container::FileInput& input, std::optional<std::size_t> frameLimit, const PcmSink& sink)
        : input_(input),
          frameLimit_(frameLimit.value_or(std::numeric_limits<std::size_t>::max())),
          sink_(sink) {}

    std::optional<std::size_t> run(std::string& error) {
        error = openDemuxer();
        if (error.empty()) error = openDecoder();
        if (error.empty()) error = decodeLogged();
        if (!error.empty()) return std::nullopt;
        return framesOut_;
    }

  private:
    std::string decodeLogged() {
        // Lives only while packets are decoded, so errors logged during opening are not counted;
        // those steps report through their status codes.
        const LoggedErrors logged(codec_.get());
        std::string error = decodeAll();
        // This shows only at the end, when the sink has already taken the samples: a caller must
        // not treat samples it received as proof of success.
        if (error.empty() && logged.count() > 0)
            error = damaged("its decoder reported " + std::to_string(logged.count()) +
                            " damaged or lost packets");
        return error;
    }

    std::string openDemuxer() {
        AVFormatContext* format = avformat_alloc_context();
        if (format == nullptr) return "out of memory";
        format->pb = input_.io();
        // With this flag avformat_close_input leaves the I/O context alone, as it belongs to the
        // caller.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        const int status =
            avformat_open_input(&format, nullptr, av_find_input_format("xwma"), nullptr);
        // On failure avformat_open_input has already freed the context, so format_ takes ownership
        // only after this test; taking it earlier would free it twice.
        if (status < 0) return readFailureOr("the xWMA header is damaged");
        format_.reset(format);
        if (format_->nb_streams != 1) return "the file holds no audio stream";
        return {};
    }

    std::string openDecoder() {
        const AVCodecParameters* parameters = format_->streams[0]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        if (codec == nullptr) return "no decoder for this codec";
        codec_.reset(avcodec_alloc_context3(codec));
        packet_.reset(av_packet_alloc());
        frame_.reset(av_frame_alloc());
        if (!codec_ || !packet_ || !frame_) return "out of memory";
        codecName_ = codec->id == AV_CODEC_ID_WMAPRO ? "WMA Pro" : "WMA v2";
        int status = avcodec_parameters_to_context(codec_.get(), parameters);
        if (status >= 0) status = avcodec_open2(codec_.get(), codec, nullptr);
        if (status < 0) return damaged("its decoder refuses the stream's parameters");
        return openConverter();
    }

    // To interleaved 16-bit samples, rounded as FFmpeg's own command line does.
    std::string openConverter() {
        SwrContext* converter = nullptr;
        int status = swr_alloc_set_opts2(&converter, &codec_->ch_layout, AV_SAMPLE_FMT_S16,
                                         codec_->sample_rate, &codec_->ch_layout,
                                         codec_->sample_fmt, codec_->sample_rate, 0, nullptr);
        // Owned before swr_init, so a converter that fails to initialise is still freed.
        converter_.reset(converter);
        if (status >= 0) status = swr_init(converter);
        if (status < 0) return "cannot set up the sample conversion";
        return {};
    }

    std::string decodeAll() {
        int status = 0;
        // The limit is tested first, so no further packet is read once enough frames are out.
        while (!limitReached() && (status = av_read_frame(format_.get(), packet_.get())) >= 0) {
            status = avcodec_send_packet(codec_.get(), packet_.get());
            av_packet_unref(packet_.get());
            // Counted before the status is looked at, so that decodeFailure() names the failing
            // packet, starting from 1.
            ++packetsSent_;
            if (status < 0) return decodeFailure();
            if (auto error = receiveFrames(); !error.empty()) return error;
        }
        // If the limit ended the loop, status still holds the last successful send, or 0 if none
        // was made, and this test passes. After 3 packets sent, a failed read names packet 4.
        if (status < 0 && status != AVERROR_EOF)
            return damaged("reading packet " + std::to_string(packetsSent_ + 1) + " failed");
        if (limitReached()) return {};
        // A null packet tells the decoder that the input is over; receiveFrames() then collects
        // the frames it still holds.
        avcodec_send_packet(codec_.get(), nullptr);
        return receiveFrames();
    }

    std::string receiveFrames() {
        while (!limitReached()) {
            const int status = avcodec_receive_frame(codec_.get(), frame_.get());
            // EAGAIN asks for another packet and EOF ends the draining; neither is a fault.
            // Emptying the decoder each time leaves it ready to accept the next packet.
            if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return {};
            if (status < 0) return decodeFailure();
            const bool appended = appendFrame();
            av_frame_unref(frame_.get());
            if (!appended) return "the decoder produced an unexpected sample layout";
        }
        return {};
    }

    // Interleaves the frame into one reused buffer and hands it on: memory stays flat however
    // long the stream is.
    bool appendFrame() {
        const auto channels = static_cast<std::size_t>(frame_->ch_layout.nb_channels);
        // The converter was set up for one sample format and channel count; a frame with others
        // would make it misread the sample planes.
        if (frame_->format != codec_->sample_fmt ||
            channels != static_cast<std::size_t>(codec_->ch_layout.nb_channels)) {
            return false;
        }
        interleaved_.resize(static_cast<std::size_t>(frame_->nb_samples) * channels);
        auto* out = reinterpret_cast<std::uint8_t*>(interleaved_.data());
        const int made = swr_convert(converter_.get(), &out, frame_->nb_samples,
                                     const_cast<const std::uint8_t**>(frame_->extended_data),
                                     frame_->nb_samples);
        if (made < 0) return false;
        // Cuts the last frame at the limit: with a limit of 5000 and 4096 out, a frame of 2048
        // gives 904. The subtraction cannot wrap, as receiveFrames() calls this only below the
        // limit.
        const auto frames = std::min(static_cast<std::size_t>(made), frameLimit_ - framesOut_);
        interleaved_.resize(frames * channels);
        framesOut_ += frames;
        sink_(interleaved_);
        return true;
    }

    // The decoder's codes say little: it answers damage with EPERM, or even ENOMEM. Naming the
    // packet says more.
    std::string decodeFailure() const {
        return damaged("decoding packet " + std::to_string(packetsSent_) + " failed");
    }

    // What FFmpeg reports as an I/O error is our read's failure, with the system's reason.
    std::string readFailureOr(std::string damage) const {
        return input_.readFailure().empty() ? damage : input_.readFailure();
    }

    std::string damaged(const std::string& detail) const {
        return readFailureOr(std::string("the ") + codecName_ + " data is damaged: " + detail);
    }

    bool limitReached() const { return framesOut_ >= frameLimit_; }

    container::FileInput& input_;
    std::size_t frameLimit_;
    const PcmSink& sink_;
    std::unique_ptr<AVFormatContext, FormatContextDeleter> format_;
    std::unique_ptr<AVCodecContext, CodecContextDeleter> codec_;
    std::unique_ptr<AVPacket, PacketDeleter> packet_;
    std::unique_ptr<AVFrame, FrameDeleter> frame_;
    std::unique_ptr<SwrContext, ConverterDeleter> converter_;
    std::vector<std::int16_t> interleaved_;
    std::size_t framesOut_ = 0;
    std::size_t packetsSent_ = 0;
    const char* codecName_ = "WMA v2";
};

}  // namespace

std::optional<std::size_t> decodeXwma(container::FileInput& input,
                                      std::optional<std::size_t> frameLimit, const PcmSink& sink,
                                      std::string& error) {
    // The level governs FFmpeg's default log callback; the counting callback is still called for
    // each message.
    av_log_set_level(AV_LOG_QUIET);
    Session session(input, frameLimit, sink);
    return session.run(error);
}

}  // namespace tembrix::xwmaconv::decoder
