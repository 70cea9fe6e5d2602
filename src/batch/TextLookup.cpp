/*
 * Keeps one process-wide lookup function in an atomic pointer and sends every text through it.
 */
#include "TextLookup.h"

#include <atomic>

namespace tembrix::batch {
namespace {

std::atomic<TextLookup> installedLookup{nullptr};

}  // namespace

void setTextLookup(TextLookup lookup) {
    installedLookup = lookup;
}

std::string translate(const char* context, const char* sourceText) {
    // Loaded once, so the null test and the call see the same pointer.
    const TextLookup lookup = installedLookup;
    return lookup ? lookup(context, sourceText) : std::string(sourceText);
}

}  // namespace tembrix::batch
