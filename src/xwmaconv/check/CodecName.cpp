#include "xwmaconv/check/CodecName.h"

#include <cstdio>

namespace tembrix::xwmaconv {

std::string codecName(std::uint16_t formatTag) {
    switch (formatTag) {
        case 0x0001:
            return "PCM";
        case 0x0003:
            return "float";
        case 0x0161:
            return "WMA v2";
        case 0x0162:
            return "WMA Pro";
        default:
            break;
    }
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", formatTag);
    return text;
}

}  // namespace tembrix::xwmaconv
