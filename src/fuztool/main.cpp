#include "fuztool/Program.h"
#include "platform/ArgumentLists.h"
#include "platform/ProgramArguments.h"

int main(int argc, char** argv) {
    auto arguments = tembrix::platform::programArguments(argc, argv);
    // A batch worker's process: each file's arguments come on standard input.
    if (arguments.size() == 2 && arguments[0] == tembrix::platform::kArgumentListsSwitch)
        return tembrix::platform::serveArgumentLists(
            arguments[1],
            [](std::vector<std::string>& list) { return tembrix::fuztool::Program::Main(list); });
    return tembrix::fuztool::Program::Main(arguments);
}
