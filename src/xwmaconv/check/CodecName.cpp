/*
 * Turns a RIFF format tag into the codec name shown in a report: a fixed name for each tag it
 * knows and the tag's own number for the rest, so an unknown codec can still be identified.
 */
#include "xwmaconv/check/CodecName.h"

#include <cstdio>

#include "xwmaconv/container/WaveFormat.h"

namespace tembrix::xwmaconv {
namespace {

// The WAV codecs FFmpeg's reader decodes besides PCM and float.
constexpr std::uint16_t kFormatMsAdpcm = 0x0002;
constexpr std::uint16_t kFormatALaw = 0x0006;
constexpr std::uint16_t kFormatMuLaw = 0x0007;
constexpr std::uint16_t kFormatImaAdpcm = 0x0011;

}  // namespace

std::string codecName(std::uint16_t formatTag) {
    switch (formatTag) {
        case container::kFormatPcm:
            return "PCM";
        case container::kFormatFloat:
            return "float";
        case container::kFormatWmaV2:
            return "WMA v2";
        case container::kFormatWmaPro:
            return "WMA Pro";
        case kFormatMsAdpcm:
            return "MS ADPCM";
        case kFormatImaAdpcm:
            return "IMA ADPCM";
        case kFormatALaw:
            return "A-law";
        case kFormatMuLaw:
            return "mu-law";
        default:
            break;
    }
    char text[16];
    // Pads to four digits, so 0x55 gives "0x0055"; a 16-bit tag needs no more than these six
    // characters and the terminator.
    std::snprintf(text, sizeof text, "0x%04X", formatTag);
    return text;
}

}  // namespace tembrix::xwmaconv
