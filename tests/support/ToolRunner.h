#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"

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

// The names of a list as they stand in `folder`; for tools whose lists name files by path.
using ListInFolder =
    std::function<std::vector<std::string>(const TempFolder&, const std::vector<std::string>&)>;

// Runs each of `lists` through `tool` twice, as a run of its own working in `one` and as the
// next list of one session working in `many`, and expects of each the same exit status and the
// same output, and the same files in both folders at the end. `inFolder`, where given, turns
// a list's names into paths of the folder; without it the lists name files in the working folder.
void expectListsRunAsAlone(const std::filesystem::path& tool,
                           const std::vector<std::vector<std::string>>& lists,
                           const TempFolder& one, const TempFolder& many,
                           const ListInFolder& inFolder = {});

// Console text as the tests compare it: LF line ends on every system.
std::string consoleText(std::string text);

// The exit status the process runner gives for a tool that called abort(): -1, ended by a
// signal, on POSIX; the C runtime's exit status 3 on Windows.
int abortedToolStatus();

}  // namespace tembrix::testing
