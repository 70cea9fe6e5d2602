#pragma once

#include "xwmaconv/CommandLine.h"

namespace tembrix::xwmaconv {

// Converts the command line's input into what the output's extension asks for (.wav, .xwm or
// .fuz); without an output, or with another extension, xWMA input is decoded to WAV and any
// other audio encoded to xWMA. What the input is comes from its bytes. Reports a failure as
// one "Error: " line on standard error; returns the process exit status.
int convertFile(const CommandLine& line);

}  // namespace tembrix::xwmaconv
