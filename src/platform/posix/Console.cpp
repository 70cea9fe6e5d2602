#include "platform/Console.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <iostream>

namespace tembrix::platform {
namespace {

std::atomic<bool> interrupted{false};

extern "C" void noteInterrupt(int) {
    interrupted = true;
}

}  // namespace

void prepareConsole() {
    // A stream the program was started without would be taken by the next file it opens, and
    // what it writes there would land in that file. Read-only /dev/null holds the place and
    // fails every write as the missing stream would.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    // A reader that went away is a failed write to report, not a silent end.
    ::signal(SIGPIPE, SIG_IGN);
    // No SA_RESTART: a prompt waiting for input returns at once.
    struct sigaction handler {};
    handler.sa_handler = noteInterrupt;
    sigemptyset(&handler.sa_mask);
    for (const int signalNumber : {SIGINT, SIGTERM}) ::sigaction(signalNumber, &handler, nullptr);
}

// POSIX reads no other way.
void readInputAsBytes() {}

bool interruptRequested() {
    return interrupted;
}

bool isTerminal(ConsoleStream stream) {
    const int fd = stream == ConsoleStream::Input    ? STDIN_FILENO
                   : stream == ConsoleStream::Output ? STDOUT_FILENO
                                                     : STDERR_FILENO;
    return ::isatty(fd) == 1;
}

bool writeText(ConsoleStream stream, std::string_view text) {
    std::FILE* file = stream == ConsoleStream::Error ? stderr : stdout;
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

std::string readConsoleLine() {
    std::string line;
    if (!std::getline(std::cin, line)) return {};
    return line;
}

}  // namespace tembrix::platform
