/*
 * Runs a command through a pipe and gathers what it prints.
 */
#include "ShellCommand.h"

#include <cstdio>

namespace tembrix::xwmaconv::testing {

std::optional<std::string> shell(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
    // pclose waits for the command to end; any status but 0 discards the output gathered.
    if (pclose(pipe) != 0) return std::nullopt;
    return output;
}

}  // namespace tembrix::xwmaconv::testing
