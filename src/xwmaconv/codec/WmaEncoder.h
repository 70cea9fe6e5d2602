#pragma once

#include "xwmaconv/codec/PacketWriter.h"
#include "xwmaconv/codec/PcmAudio.h"
#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {

// Encodes the audio `source` hands out (at the stream's rate and channel count) into packets
// for `sink`, holding only a few frames of it at a time. The first two frames lead in with
// silence so that a decoder's output starts at input sample 0.
EncodedStream encodeAudio(PcmSource& source, const StreamParameters& params,
                          const PacketSink& sink);

}  // namespace tembrix::xwmaconv::codec
