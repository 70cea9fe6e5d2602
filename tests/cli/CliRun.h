#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tembrix::cli::testing {

struct CliResult {
    int exitStatus = -1;  // 128 + the signal for a process that a signal ended
    std::string standardOutput;
    std::string standardError;
};

// How a run is started: which program, whether at a terminal (standard input, output and
// error all one pseudo-terminal, whose output lands in `standardError`), what is typed, and
// what to do while it runs (given its process id), and in which locale.
struct CliStart {
    std::filesystem::path program = TEMBRIX_CLI_PATH;
    bool terminal = false;
    std::string typed{};
    std::function<void(int pid)> whileRunning{};
    std::string locale = "C";  // LC_ALL, which picks the language of the texts
};

// Runs tembrix-cli with `arguments`, its trash in `home`, and waits for it.
CliResult runCli(const std::vector<std::string>& arguments, const std::filesystem::path& home,
                 const CliStart& start = {});

}  // namespace tembrix::cli::testing
