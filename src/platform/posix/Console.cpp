#include "platform/Console.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <iostream>

namespace tembrix::platform {
namespace {

std::atomic<bool> interrupted{false};

extern "C" void noteInterrupt(int) {
    interrupted = true;
}

}  // namespace

void prepareConsole() {
    // No SA_RESTART: a prompt waiting for input returns at once.
    struct sigaction handler {};
    handler.sa_handler = noteInterrupt;
    sigemptyset(&handler.sa_mask);
    for (const int signalNumber : {SIGINT, SIGTERM}) ::sigaction(signalNumber, &handler, nullptr);
}

bool interruptRequested() {
    return interrupted;
}

bool isTerminal(ConsoleStream stream) {
    const int fd = stream == ConsoleStream::Input    ? STDIN_FILENO
                   : stream == ConsoleStream::Output ? STDOUT_FILENO
                                                     : STDERR_FILENO;
    return ::isatty(fd) == 1;
}

std::string readConsoleLine() {
    std::string line;
    if (!std::getline(std::cin, line)) return {};
    return line;
}

}  // namespace tembrix::platform
