// A child for the process runner tests: prints the working directory and then each argument
// in brackets, all as UTF-8, and exits with the number of arguments.
#include <cstdio>
#include <filesystem>

#include "platform/ProgramArguments.h"
#include "platform/Utf8Path.h"

int main(int argc, char** argv) {
    using namespace tembrix::platform;
    std::printf("%s\n", utf8FromPath(std::filesystem::current_path()).c_str());
    const auto arguments = programArguments(argc, argv);
    for (const auto& argument : arguments) std::printf("[%s]", argument.c_str());
    std::fflush(stdout);
    std::fputs("\nto standard error", stderr);
    return static_cast<int>(arguments.size());
}
