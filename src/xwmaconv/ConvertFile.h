#pragma once

#include "xwmaconv/CommandLine.h"

namespace tembrix::xwmaconv {

// Converts the command line's input in the direction its RIFF form calls for. Reports a
// failure as one "Error: " line on standard error; returns the process exit status.
int convertFile(const CommandLine& line);

}  // namespace tembrix::xwmaconv
