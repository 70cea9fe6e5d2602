/*
 * Runs one conversion from the command line: a parse error goes to stderr with exit code 1, a help
 * request prints the usage, and otherwise convertFile decides the exit code.
 */
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/ProgramArguments.h"
#include "xwmaconv/CommandLine.h"
#include "xwmaconv/ConvertFile.h"

int main(int argc, char** argv) {
    using namespace tembrix::xwmaconv;
    auto arguments = tembrix::platform::programArguments(argc, argv);
    // These pointers refer into `arguments`, which has to outlive them.
    std::vector<char*> pointers;
    for (auto& argument : arguments) pointers.push_back(argument.data());
    std::string error;
    const auto line = parseCommandLine(pointers, error);
    if (!line) {
        std::fprintf(stderr, "Error: %s (xwmaconv -h shows the usage)\n", error.c_str());
        return 1;
    }
    if (line->showHelp) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return convertFile(*line);
}
