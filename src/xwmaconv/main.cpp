#include <span>
#include <string>
#include <vector>

#include "checkreport/FileReport.h"
#include "platform/Console.h"
#include "platform/ProgramArguments.h"
#include "xwmaconv/CommandLine.h"
#include "xwmaconv/ConvertFile.h"
#include "xwmaconv/check/CheckFile.h"

int main(int argc, char** argv) {
    using namespace tembrix::xwmaconv;
    using tembrix::platform::ConsoleStream;
    using tembrix::platform::writeText;
    auto arguments = tembrix::platform::programArguments(argc, argv);
    std::vector<char*> pointers;
    for (auto& argument : arguments) pointers.push_back(argument.data());
    std::string error;
    const auto line = parseCommandLine(pointers, error);
    if (!line) {
        writeText(ConsoleStream::Error, "Error: " + error + " (xwmaconv -h shows the usage)\n");
        return 1;
    }
    if (line->showHelp) {
        writeText(ConsoleStream::Output, kUsage);
        return 0;
    }
    if (line->check) {
        writeText(ConsoleStream::Output,
                  tembrix::checkreport::reportLine(checkFile(line->input)) + "\n");
        return 0;
    }
    return convertFile(*line);
}
