#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "xwmaconv/codec/PcmAudio.h"

namespace tembrix::xwmaconv::pipeline {

// Reads an audio file in place, a piece at a time: a WAV file (its structure checked first) or
// any format the built-in FFmpeg demuxers tell from the bytes (MP3, Ogg Vorbis or Opus, FLAC,
// MP4/M4A, AAC). Throws std::runtime_error with the reason when the file is no audio, or is
// malformed, truncated or undecodable.
class AudioFileReader : public codec::PcmSource {
  public:
    // `skipped` bytes before the audio are not read: the lead of a .fuz file.
    explicit AudioFileReader(const std::filesystem::path& file, std::int64_t skipped = 0);
    ~AudioFileReader() override;
    AudioFileReader(const AudioFileReader&) = delete;
    AudioFileReader& operator=(const AudioFileReader&) = delete;

    int sampleRate() const;
    int channels() const;
    // The audio's format as people name it: "MP3", "Ogg Vorbis", "FLAC", "WAV" and the like.
    const std::string& formatName() const;

    // Samples from now on come converted to `outputChannels` (1 or 2; more channels are mixed
    // down) at `outputRate`.
    void convertTo(int outputRate, int outputChannels);
    size_t read(codec::PcmAudio& window, size_t frames) override;
    // From the header's sample count, at the output rate.
    int64_t expectedFrames() const override;

  private:
    struct Session;
    std::unique_ptr<Session> session_;
};

}  // namespace tembrix::xwmaconv::pipeline
