#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ToolRunner.h"

namespace tembrix::cli::testing {

using CliResult = tembrix::testing::ToolResult;

// Where the program's standard output goes: captured by the test, closed before it starts
// (`>&-`), a pipe that nobody reads any more (a reader that went away), or a file.
enum class StandardOutput { Captured, Closed, ReaderGone, File };

// How a run is started: which program, whether at a terminal (standard input, output and
// error all one pseudo-terminal, whose output lands in `standardError`), what is typed there,
// what to do while it runs (given its process id), and in which locale. A run with another
// standard output, or in a process group of its own as a shell's job, is started by the test
// itself.
struct CliStart {
    std::filesystem::path program = TEMBRIX_CLI_PATH;
    bool terminal = false;
    std::string typed{};
    std::function<void(unsigned long processId)> whileRunning{};
    std::string locale = "C";  // LC_ALL, which picks the language of the texts
    StandardOutput output = StandardOutput::Captured;
    std::filesystem::path outputFile{};  // with StandardOutput::File
    // As a shell with job control starts a command: the group's id is the program's process
    // id, and a terminal's Ctrl-C goes to the whole group.
    bool ownProcessGroup = false;
};

// Runs tembrix-cli with `arguments`, its trash in `home`, and waits for it.
CliResult runCli(const std::vector<std::string>& arguments, const std::filesystem::path& home,
                 const CliStart& start = {});

}  // namespace tembrix::cli::testing
