/*
 * Hands the command-line arguments to Program::Main and returns its exit status.
 */
#include "fuztool/Program.h"
#include "platform/ProgramArguments.h"

int main(int argc, char** argv) {
    return tembrix::fuztool::Program::Main(tembrix::platform::programArguments(argc, argv));
}
