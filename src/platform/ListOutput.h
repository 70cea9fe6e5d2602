#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tembrix::platform {

// The text that ends a list's output (see ArgumentLists.h), from 128 random bits, which no
// file can foresee.
std::string listMarker(std::span<const unsigned char, 16> bits);

// What a tool serving argument lists wrote for the list in flight, cut at the batch's limit,
// and what may still be the start of its end line.
class ListOutput {
  public:
    explicit ListOutput(std::string end) : end_(std::move(end)) {}

    // Takes what was read; true once the end line is whole, with the exit status it gives.
    bool take(std::string_view bytes, int& status);
    // What the list wrote; all of it where the output ended without an end line.
    std::string text();

  private:
    // Moves the first `count` bytes of what is pending into the text.
    void keep(std::size_t count);

    static constexpr std::size_t kLimit = 16 * 1024;
    std::string end_;
    std::string pending_;
    std::string text_;
    bool ended_ = false;
};

}  // namespace tembrix::platform
