#include "xwmaconv/check/CodecName.h"

#include <cstdio>

#include "xwmaconv/container/WaveFormat.h"

namespace tembrix::xwmaconv {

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
        default:
            break;
    }
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", formatTag);
    return text;
}

}  // namespace tembrix::xwmaconv
