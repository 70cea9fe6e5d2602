#pragma once

namespace tembrix::xwmaconv::codec {

// The four numbers a WMA v2 stream is made from, as its header announces them; everything
// else about the stream follows from them (StreamParameters).
struct StreamFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitRate = 0;     // bit/s
    int blockAlign = 0;  // bytes per packet
};

}  // namespace tembrix::xwmaconv::codec
