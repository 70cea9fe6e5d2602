#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "xwmaconv/encoder/PcmAudio.h"

namespace tembrix::wma {

// Reads any WAV file FFmpeg's demuxer and decoders understand, in place. Throws
// std::runtime_error with the reason when the file is malformed, truncated or undecodable.
class WavInput {
  public:
    explicit WavInput(const std::filesystem::path& file);
    ~WavInput();
    WavInput(const WavInput&) = delete;
    WavInput& operator=(const WavInput&) = delete;

    int sampleRate() const;
    int channels() const;

    // All samples, converted to `outputChannels` (1 or 2; more channels are mixed down) at
    // `outputRate`.
    PcmAudio decode(int outputRate, int outputChannels);

  private:
    struct Session;
    std::unique_ptr<Session> session_;
};

}  // namespace tembrix::wma
