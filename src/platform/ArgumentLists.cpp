#include "platform/ArgumentLists.h"

#include <cstdio>
#include <optional>

#include "platform/Console.h"

namespace tembrix::platform {
namespace {

// A number on a line of its own; none at the end of the input or where the line is no number.
// Lengths stay far below what an argument list can hold, so larger numbers are refused.
std::optional<std::size_t> readNumberLine(bool& ended) {
    std::size_t value = 0;
    int digits = 0;
    for (;;) {
        const int c = std::getchar();
        if (c == EOF) {
            ended = digits == 0;
            return std::nullopt;
        }
        if (c == '\n') return digits > 0 ? std::optional(value) : std::nullopt;
        if (c < '0' || c > '9' || ++digits > 9) return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
}

// One list; none at the end of the input (`ended`) or at input that is no list.
std::optional<std::vector<std::string>> readList(bool& ended) {
    const auto count = readNumberLine(ended);
    if (!count) return std::nullopt;
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < *count; ++i) {
        bool cut = false;
        const auto length = readNumberLine(cut);
        if (!length) return std::nullopt;
        std::string argument(*length, '\0');
        if (std::fread(argument.data(), 1, *length, stdin) != *length) return std::nullopt;
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace

std::string framedArgumentList(const std::vector<std::string>& arguments) {
    std::string framed = std::to_string(arguments.size());
    framed += '\n';
    for (const auto& argument : arguments) {
        framed += std::to_string(argument.size());
        framed += '\n';
        framed += argument;
    }
    return framed;
}

std::string endOfListStart(std::string_view marker) {
    std::string start(1, '\x1e');
    start += marker;
    start += ' ';
    return start;
}

int serveArgumentLists(std::string_view marker,
                       const std::function<int(std::vector<std::string>&)>& run) {
    const std::string end = endOfListStart(marker);
    readInputAsBytes();
    for (;;) {
        bool ended = false;
        auto arguments = readList(ended);
        if (ended) return 0;
        if (!arguments) {
            writeText(ConsoleStream::Error, "Error: the input holds no argument list\n");
            return 2;
        }
        const int status = run(*arguments);
        // A run of its own writes its buffered output when it exits: after its messages, which
        // go out at once where standard error is unbuffered (POSIX), and here where it is not.
        std::fflush(stderr);
        std::fflush(stdout);
        writeText(ConsoleStream::Output, end + std::to_string(status) + "\n");
        std::fflush(stdout);
    }
}

}  // namespace tembrix::platform
