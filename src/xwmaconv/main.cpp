/*
 * Runs the converter from the command line: the arguments are parsed, then one of help, a check
 * report or a conversion is carried out. The same function serves a single run and, in a batch
 * worker, each argument list read from standard input, so it keeps no state between calls.
 */
#include <span>
#include <string>
#include <vector>

#include "checkreport/FileReport.h"
#include "platform/ArgumentLists.h"
#include "platform/Console.h"
#include "platform/ProgramArguments.h"
#include "xwmaconv/CommandLine.h"
#include "xwmaconv/ConvertFile.h"
#include "xwmaconv/check/CheckFile.h"

namespace {

// One run's work on the arguments after the program name; returns its exit status.
int runArguments(std::vector<std::string>& arguments) {
    using namespace tembrix::xwmaconv;
    using tembrix::platform::ConsoleStream;
    using tembrix::platform::writeText;
    // These point into the strings in `arguments`, which must not be resized or moved while the
    // parser uses them.
    std::vector<char*> pointers;
    for (auto& argument : arguments) pointers.push_back(argument.data());
    std::string error;
    const auto line = parseCommandLine(pointers, error);
    if (!line) {
        writeText(ConsoleStream::Error, "Error: " + error + " (xwmaconv -h shows the usage)\n");
        return 1;
    }
    // Help is tested first, so it wins over a check or a conversion.
    if (line->showHelp) {
        writeText(ConsoleStream::Output, kUsage);
        return 0;
    }
    if (line->check) {
        writeText(ConsoleStream::Output,
                  tembrix::checkreport::reportLine(checkFile(line->input)) + "\n");
        // The status is 0 whatever the report says; a caller has to read the line to learn the
        // result.
        return 0;
    }
    return convertFile(*line);
}

}  // namespace

int main(int argc, char** argv) {
    auto arguments = tembrix::platform::programArguments(argc, argv);
    // A batch worker's process: each file's arguments come on standard input.
    if (arguments.size() == 2 && arguments[0] == tembrix::platform::kArgumentListsSwitch)
        return tembrix::platform::serveArgumentLists(arguments[1], runArguments);
    return runArguments(arguments);
}
