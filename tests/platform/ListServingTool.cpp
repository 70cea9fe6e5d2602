// A tool that takes argument lists as xwmaconv does, for the process session: each list's
// first argument says how its run ends.
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/ArgumentLists.h"
#include "platform/Console.h"
#include "platform/ProcessIdentity.h"
#include "platform/ProgramArguments.h"

namespace {

using tembrix::platform::ConsoleStream;
using tembrix::platform::writeText;

int runList(std::vector<std::string>& arguments) {
    const std::string what = arguments.empty() ? std::string() : arguments[0];
    if (what == "crash") std::abort();
    if (what == "exit") std::_Exit(5);
    while (what == "hang") std::this_thread::sleep_for(std::chrono::hours(1));
    if (what == "refuse") {
        writeText(ConsoleStream::Error, "Error: refused\n");
        return 1;
    }
    if (what == "pid") {
        writeText(ConsoleStream::Output, std::to_string(tembrix::platform::currentProcessId()));
        return 0;
    }
    // Everything after "echo", each argument's bytes in brackets, from both streams.
    writeText(ConsoleStream::Error, "note\n");
    for (std::size_t i = 1; i < arguments.size(); ++i)
        writeText(ConsoleStream::Output, "[" + arguments[i] + "]");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = tembrix::platform::programArguments(argc, argv);
    if (arguments.size() != 2 || arguments[0] != tembrix::platform::kArgumentListsSwitch) return 2;
    return tembrix::platform::serveArgumentLists(arguments[1], runList);
}
