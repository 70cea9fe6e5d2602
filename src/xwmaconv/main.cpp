#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "checkreport/FileReport.h"
#include "platform/ProgramArguments.h"
#include "xwmaconv/CommandLine.h"
#include "xwmaconv/ConvertFile.h"
#include "xwmaconv/check/CheckFile.h"

int main(int argc, char** argv) {
    using namespace tembrix::xwmaconv;
    auto arguments = tembrix::platform::programArguments(argc, argv);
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
    if (line->check) {
        std::puts(tembrix::checkreport::reportLine(checkFile(line->input)).c_str());
        return 0;
    }
    return convertFile(*line);
}
