#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tembrix::platform {

// The command-line arguments after the program name, as UTF-8, whatever code page the
// system would hand to main(); a path among them comes back whole through pathFromUtf8.
std::vector<std::string> programArguments(int argc, char** argv);

// Whether an argument asks a tool for its usage: -h and --help, and on Windows also /?.
bool isHelpSwitch(std::string_view argument);

}  // namespace tembrix::platform
