/*
 * Splits a caption in two by listing its permitted break places, then measuring both halves at
 * each and keeping the best. Measuring is left to the caller's function, so the choice follows
 * whatever font that function uses.
 */
#include "app/CaptionBreak.h"

#include <algorithm>
#include <vector>

namespace tembrix::app {
namespace {

bool isLatinOrDigit(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool closes(char16_t c) {
    return std::u16string_view(u"、，。：；！？）」』,.:;!?)").find(c) != std::u16string_view::npos;
}

bool opens(char16_t c) {
    return std::u16string_view(u"（「『(").find(c) != std::u16string_view::npos;
}

bool mayBreakBetween(char16_t before, char16_t after) {
    return !(isLatinOrDigit(before) && isLatinOrDigit(after)) && !closes(after) && !opens(before);
}

std::vector<CaptionBreak> breaksOf(std::u16string_view caption) {
    std::vector<CaptionBreak> breaks;
    const bool spaced = caption.find(u' ') != std::u16string_view::npos;
    // Starting at 1 keeps the first line from being empty; the size test below does the same for
    // the second when a space ends the caption.
    for (std::size_t at = 1; at < caption.size(); ++at) {
        if (!spaced && mayBreakBetween(caption[at - 1], caption[at])) breaks.push_back({at, at});
        if (spaced && caption[at] == u' ' && at + 1 < caption.size())
            breaks.push_back({at, at + 1});
    }
    return breaks;
}

}  // namespace

std::optional<CaptionBreak> evenCaptionBreak(std::u16string_view caption,
                                             const CaptionWidth& widthOf) {
    std::optional<CaptionBreak> best;
    int narrowest = 0;
    for (const CaptionBreak& at : breaksOf(caption)) {
        const int wider =
            std::max(widthOf(0, at.firstEnd), widthOf(at.secondBegin, caption.size()));
        // A tie keeps the earlier break: at 10 per character, "AB CD EF" scores 50 at both spaces,
        // so AB goes first.
        if (!best || wider < narrowest) {
            best = at;
            narrowest = wider;
        }
    }
    return best;
}

}  // namespace tembrix::app
