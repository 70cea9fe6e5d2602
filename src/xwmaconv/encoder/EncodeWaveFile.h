#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace tembrix::xwmaconv::encoder {

// A conversion that cannot go on: names the file at fault and the reason.
class EncodeError : public std::runtime_error {
  public:
    EncodeError(std::filesystem::path file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason),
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

// Encodes the WAV file `input` into an xWMA file at `output`. The
// output is replaced only by a complete file. Changes to the requested format (bit rate,
// sample rate, channels) are reported through `notice`, one line each.
void encodeWaveFile(const std::filesystem::path& input, const std::filesystem::path& output,
                    uint32_t bitRate, const NoticeSink& notice);

}  // namespace tembrix::xwmaconv::encoder
