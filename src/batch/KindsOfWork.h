#pragma once

#include "batch/AudioConversion.h"
#include "batch/KindOfWork.h"
#include "batch/ToolConversion.h"

namespace tembrix::batch {

// Every kind of work a command row can name, each in a file of its own.
const ToolConversion& fuzUnpacking();  // X.fuz into X.lip and X.xwm
const ToolConversion& fuzPacking();    // X.xwm with X.lip into X.fuz
const ToolConversion& xwmDecoding();   // X.xwm to X.wav
const ToolConversion& wavEncoding();   // X.wav to X.xwm at the chosen bit rate
const AudioConversion& audioToFuz();   // any audio X with X.lip into X.fuz
const AudioConversion& audioToXwm();   // any audio X to X.xwm
const KindOfWork& deletion();          // every file of the extension to the trash
const KindOfWork& folderCheck();       // the facts and problems of every file, nothing written

}  // namespace tembrix::batch
