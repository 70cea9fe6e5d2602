#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace tembrix::app {

// Where a caption too wide for one line of its button goes onto a second: the first line is
// [0, firstEnd), the second [secondBegin, end); a space between them is dropped.
struct CaptionBreak {
    std::size_t firstEnd;
    std::size_t secondBegin;
};

// Measures the caption's characters [begin, end) in the font it is drawn with.
using CaptionWidth = std::function<int(std::size_t begin, std::size_t end)>;

// Of the places the caption may break, the one whose wider line is narrowest, so that the
// two lines come out about even and no word is left alone on the second. A caption with a
// space breaks only at a space; one without breaks between characters, but never inside a
// Latin word or number, before a closing mark (、，。) or after an opening one. None where
// the caption has no such place.
std::optional<CaptionBreak> evenCaptionBreak(std::u16string_view caption,
                                             const CaptionWidth& widthOf);

}  // namespace tembrix::app
