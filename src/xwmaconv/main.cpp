#include <cstdio>
#include <span>
#include <string>

#include "xwmaconv/CommandLine.h"
#include "xwmaconv/ConvertFile.h"

int main(int argc, char** argv) {
    using namespace tembrix::xwmaconv;
    std::string error;
    const auto line =
        parseCommandLine(std::span(argv + 1, static_cast<std::size_t>(argc - 1)), error);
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
