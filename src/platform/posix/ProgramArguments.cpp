/*
 * Copies the arguments after the program name into strings and recognises the two help switches.
 */
#include "platform/ProgramArguments.h"

namespace tembrix::platform {

std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

bool isHelpSwitch(std::string_view argument) {
    return argument == "-h" || argument == "--help";
}

}  // namespace tembrix::platform
