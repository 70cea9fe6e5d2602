#pragma once

#include "xwmaconv/encoder/PacketWriter.h"
#include "xwmaconv/encoder/PcmAudio.h"
#include "xwmaconv/encoder/StreamParameters.h"

namespace tembrix::wma {

// Encodes audio (at the stream's rate and channel count) into packets. The first two
// frames lead in with silence so that a decoder's output starts at input sample 0.
EncodedStream encodeAudio(const PcmAudio& audio, const StreamParameters& params);

}  // namespace tembrix::wma
