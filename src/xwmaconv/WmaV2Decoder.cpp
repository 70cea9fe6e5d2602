/*
 * Decodes WMA v2 with FFmpeg, entirely from memory. A Session opens the demuxer on a MemoryReader,
 * opens the decoder from the stream's parameters, then moves packets into the decoder and frames
 * out of it into one interleaved sample vector. The steps must run in that order, as each uses
 * objects the one before created. Each reports failure as a non-empty reason, which ends the run.
 */
#include "xwmaconv/WmaV2Decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "xwmaconv/XwmaContainer.h"

namespace tembrix::xwmaconv {
namespace {

constexpr int kIoBufferSize = 64 * 1024;

// Serves the demuxer a header of our own followed by the data chunk's bytes already in memory,
// so the file is read once and never probed, and chunks the demuxer would trip over (odd
// sizes with their pad byte, chunks of other kinds) never reach it.
struct MemoryReader {
    std::vector<std::uint8_t> header;
    // Not owned: the caller's bytes must outlive the reader.
    std::span<const std::uint8_t> data;
    // Offset into header and data taken as one stream. It stays within 0 to size(), which keeps
    // the subtraction in readFromMemory from wrapping.
    std::size_t position = 0;

    std::size_t size() const { return header.size() + data.size(); }
};

// Copies what `part`, which starts at `partStart` of the whole, holds of [position, +count).
void copyPart(std::span<const std::uint8_t> part, std::size_t partStart, std::size_t position,
              std::size_t count, std::uint8_t* out) {
    // Both ends are clamped to the part, so a read may straddle the seam. With a 46-byte header,
    // position 40 and count 10, the header gives bytes 40 to 45 to out[0..5], and the data gives
    // its first 4 bytes to out[6..9].
    const std::size_t begin = std::clamp(position, partStart, partStart + part.size());
    const std::size_t end = std::clamp(position + count, partStart, partStart + part.size());
    std::copy(part.begin() + static_cast<std::ptrdiff_t>(begin - partStart),
              part.begin() + static_cast<std::ptrdiff_t>(end - partStart),
              out + (begin - position));
}

int readFromMemory(void* opaque, std::uint8_t* buffer, int size) {
    auto& reader = *static_cast<MemoryReader*>(opaque);
    const std::size_t count =
        std::min(static_cast<std::size_t>(size), reader.size() - reader.position);
    // FFmpeg expects AVERROR_EOF at the end of the input, not a count of 0.
    if (count == 0) return AVERROR_EOF;
    copyPart(reader.header, 0, reader.position, count, buffer);
    copyPart(reader.data, reader.header.size(), reader.position, count, buffer);
    reader.position += count;
    return static_cast<int>(count);
}

std::int64_t seekInMemory(void* opaque, std::int64_t offset, int whence) {
    auto& reader = *static_cast<MemoryReader*>(opaque);
    const auto size = static_cast<std::int64_t>(reader.size());
    // A query for the total size; the position must not move.
    if (whence == AVSEEK_SIZE) return size;
    std::int64_t base = 0;
    // AVSEEK_FORCE is only a hint that may be or-ed into `whence`, so it is masked off before the
    // comparison.
    switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET:
            break;
        case SEEK_CUR:
            base = static_cast<std::int64_t>(reader.position);
            break;
        case SEEK_END:
            base = size;
            break;
        default:
            return AVERROR(EINVAL);
    }
    const std::int64_t target = base + offset;
    // A target equal to the size is allowed; the next read then reports the end of the input.
    if (target < 0 || target > size) return AVERROR(EINVAL);
    reader.position = static_cast<std::size_t>(target);
    return target;
}

struct IoContextDeleter {
    void operator()(AVIOContext* io) const {
        // avio_context_free does not free the buffer. It is taken from the context because FFmpeg
        // may have replaced the one first allocated.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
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

std::string describe(const char* what, int status) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, text, sizeof text);
    return std::string(what) + ": " + text;
}

std::int16_t toInt16(float sample) {
    // Scaled and rounded as FFmpeg's own float to 16-bit conversion does.
    return static_cast<std::int16_t>(std::clamp(std::lrintf(sample * 32768.0f), -32768L, 32767L));
}

// One decoding run. The I/O context keeps a pointer to reader_, so a Session must stay where it
// was built, and run() moves the samples out, so it is good for one call.
class Session {
  public:
    Session(const xwma::XwmaLayout& layout, std::span<const std::uint8_t> data,
            std::optional<std::size_t> frameLimit)
        : reader_{xwma::buildXwmaHeader(layout.format, layout.dpds, data.size()), data},
          frameLimit_(frameLimit) {}

    std::optional<std::vector<std::int16_t>> run(std::string& error) {
        error = openDemuxer();
        if (error.empty()) error = openDecoder();
        if (error.empty()) error = decodeAll();
        if (!error.empty()) return std::nullopt;
        return std::move(samples_);
    }

  private:
    std::string openDemuxer() {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
        if (buffer == nullptr) return "out of memory";
        // Write flag 0 and no write callback make this a read-only context; reader_ comes back to
        // both callbacks as `opaque`.
        io_.reset(avio_alloc_context(buffer, kIoBufferSize, 0, &reader_, readFromMemory, nullptr,
                                     seekInMemory));
        if (!io_) {
            // Until a context exists nothing else owns the buffer, so it is freed by hand.
            // Afterwards io_ takes care of it.
            av_free(buffer);
            return "out of memory";
        }
        AVFormatContext* format = avformat_alloc_context();
        if (format == nullptr) return "out of memory";
        format->pb = io_.get();
        // Marks the I/O context as ours, so closing the format context leaves it to io_.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // The format is named outright, so nothing is probed. On failure avformat_open_input frees
        // the context itself, which is why format_ takes ownership only after the check.
        const int status =
            avformat_open_input(&format, nullptr, av_find_input_format("xwma"), nullptr);
        if (status < 0) return describe("the xWMA header is not readable", status);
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
        int status = avcodec_parameters_to_context(codec_.get(), parameters);
        if (status >= 0) status = avcodec_open2(codec_.get(), codec, nullptr);
        if (status < 0) return describe("the decoder rejects the stream's parameters", status);
        if (frameLimit_) {
            // The limit counts frames but samples_ counts single values: 1000 stereo frames make a
            // limit of 2000. Without a limit, sampleLimit_ keeps its maximum and is never the
            // reason to stop.
            sampleLimit_ = *frameLimit_ * static_cast<std::size_t>(codec_->ch_layout.nb_channels);
        }
        return {};
    }

    std::string decodeAll() {
        int status = 0;
        // The limit is tested first, so no packet is read once enough samples are out; a limit of
        // 0 reads none at all.
        while (!limitReached() && (status = av_read_frame(format_.get(), packet_.get())) >= 0) {
            status = avcodec_send_packet(codec_.get(), packet_.get());
            // The decoder keeps its own reference to what it needs, so the packet can be released
            // and reused even when sending failed.
            av_packet_unref(packet_.get());
            // Counted before the status check, so the number in an error message is that of the
            // failing packet, starting at 1.
            ++packetsSent_;
            if (status < 0) return decodeFailure(status);
            if (auto error = receiveFrames(); !error.empty()) return error;
        }
        if (status < 0 && status != AVERROR_EOF) return describe("reading the data failed", status);
        if (limitReached()) return {};
        // A null packet tells the decoder that the input is over, so that it releases the frames
        // it still holds back; without it the end of the audio could be lost.
        avcodec_send_packet(codec_.get(), nullptr);
        return receiveFrames();
    }

    // Takes frames until the decoder wants more input (EAGAIN), is drained (EOF) or the limit is
    // reached. Emptying it after each packet is what keeps the next avcodec_send_packet from being
    // refused with EAGAIN.
    std::string receiveFrames() {
        while (!limitReached()) {
            const int status = avcodec_receive_frame(codec_.get(), frame_.get());
            if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return {};
            if (status < 0) return decodeFailure(status);
            const bool appended = appendFrame();
            av_frame_unref(frame_.get());
            if (!appended) return "the decoder produced an unexpected sample layout";
        }
        return {};
    }

    // Interleaves the decoder's separate channel planes: stereo comes out as L0 R0 L1 R1. A frame
    // is appended whole, so samples_ can end up beyond the limit and the caller has to cut it. A
    // channel count other than the codec's is refused, since the limit and the interleaving rest
    // on it.
    bool appendFrame() {
        const int channels = frame_->ch_layout.nb_channels;
        if (frame_->format != AV_SAMPLE_FMT_FLTP || channels != codec_->ch_layout.nb_channels) {
            return false;
        }
        const auto planes = reinterpret_cast<const float* const*>(frame_->extended_data);
        for (int i = 0; i < frame_->nb_samples; ++i) {
            for (int channel = 0; channel < channels; ++channel) {
                samples_.push_back(toInt16(planes[channel][i]));
            }
        }
        return true;
    }

    // The decoder's codes say little (it answers damage with EPERM), so name the packet.
    std::string decodeFailure(int status) const {
        if (status == AVERROR(ENOMEM)) return "out of memory";
        return "the WMA v2 data is damaged: decoding packet " + std::to_string(packetsSent_) +
               " failed";
    }

    bool limitReached() const { return samples_.size() >= sampleLimit_; }

    // The order of the members matters, as they are destroyed from last to first: the format
    // context closes before the I/O context it reads through, and that goes before the reader its
    // callbacks use.
    MemoryReader reader_;
    std::optional<std::size_t> frameLimit_;
    std::size_t sampleLimit_ = std::numeric_limits<std::size_t>::max();
    std::unique_ptr<AVIOContext, IoContextDeleter> io_;
    std::unique_ptr<AVFormatContext, FormatContextDeleter> format_;
    std::unique_ptr<AVCodecContext, CodecContextDeleter> codec_;
    std::unique_ptr<AVPacket, PacketDeleter> packet_;
    std::unique_ptr<AVFrame, FrameDeleter> frame_;
    std::vector<std::int16_t> samples_;
    std::size_t packetsSent_ = 0;
};

}  // namespace

std::optional<std::vector<std::int16_t>> decodeWmaV2(const xwma::XwmaLayout& layout,
                                                     std::span<const std::uint8_t> data,
                                                     std::optional<std::size_t> frameLimit,
                                                     std::string& error) {
    // This setting is process-wide: it silences FFmpeg for other users in the program too.
    // Failures are reported through `error` instead.
    av_log_set_level(AV_LOG_QUIET);
    Session session(layout, data, frameLimit);
    return session.run(error);
}

}  // namespace tembrix::xwmaconv
