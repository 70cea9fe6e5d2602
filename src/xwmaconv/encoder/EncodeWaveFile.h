#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Utf8Path.h"

namespace tembrix::xwmaconv::encoder {

// A conversion that cannot go on: names the file at fault and the reason.
class EncodeError : public std::runtime_error {
  public:
    EncodeError(std::filesystem::path file, const std::string& reason)
        : std::runtime_error(platform::utf8FromPath(file) + ": " + reason),
          file_(std::move(file)),
          reason_(reason) {}
    const std::filesystem::path& file() const { return file_; }
    const std::string& reason() const { return reason_; }

  private:
    std::filesystem::path file_;
    std::string reason_;
};

using NoticeSink = std::function<void(const std::string&)>;

// Prints "Note: <input>: <text>" on standard error.
NoticeSink noticesToStandardError(const std::filesystem::path& input);

// What an encoding is asked for besides its input and output.
struct EncodeOptions {
    uint32_t bitRate = 48000;
    bool mono = false;                       // mix every input down to one channel
    std::optional<double> loudnessTarget{};  // in LUFS: one gain per file to reach it
    std::vector<uint8_t> lead{};             // bytes the output holds before the xWMA file
};

// Encodes the audio file `input` (WAV or any format AudioInput reads) into an xWMA file at
// `output`, after `options.lead`. The output is replaced only by a complete file. Changes to
// the requested format (bit rate, sample rate, channels) and a loudness gain are reported
// through `notice`, one line each.
void encodeAudioFile(const std::filesystem::path& input, const std::filesystem::path& output,
                     const EncodeOptions& options, const NoticeSink& notice);

}  // namespace tembrix::xwmaconv::encoder
