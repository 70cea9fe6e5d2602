#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tembrix::testing {

// How a tool is started, beyond its arguments.
struct ToolStart {
    std::filesystem::path workingDirectory = std::filesystem::current_path();
    std::vector<std::pair<std::string, std::string>> environment{};  // set over the test's own
    std::optional<std::uint64_t> addressSpaceLimit{};                // in bytes; POSIX only
    // Called with the tool's process id once it runs; the id stays the tool's until it returns.
    std::function<void(unsigned long processId)> whileRunning{};
};

struct ToolResult {
    bool started = false;
    int exitStatus = -1;  // -1 when it did not start or did not exit normally
    std::string standardOutput;
    std::string standardError;
    std::string startError;  // why it did not start
};

// The executable of this name that the build put beside the test's own.
std::filesystem::path builtExecutable(const std::string& name);

// Runs `program` with `arguments` and no input, and waits for it. Its standard output and
// error are kept apart and whole, with Windows' CR LF read as '\n'. A start that fails also
// fails the test, with the reason.
ToolResult runTool(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const ToolStart& start = {});

// Console text as the tests compare it: LF line ends on every system.
std::string consoleText(std::string text);

// The exit status the process runner gives for a tool that called abort(): -1, ended by a
// signal, on POSIX; the C runtime's exit status 3 on Windows.
int abortedToolStatus();

}  // namespace tembrix::testing
