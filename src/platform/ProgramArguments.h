#pragma once

#include <string>
#include <vector>

namespace tembrix::platform {

// The command-line arguments after the program name, as UTF-8, whatever code page the
// system would hand to main().
std::vector<std::string> programArguments(int argc, char** argv);

}  // namespace tembrix::platform
