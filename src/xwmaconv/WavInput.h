#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "xwmaconv/encoder/PcmAudio.h"

namespace tembrix::wma {

// Reads any WAV file FFmpeg's demuxer and decoders understand, from memory. Throws
// std::runtime_error with the reason when the file is malformed, truncated or undecodable.
class WavInput {
  public:
    explicit WavInput(std::span<const uint8_t> file);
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
