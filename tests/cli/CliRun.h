#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ToolRunner.h"

namespace tembrix::cli::testing {

using CliResult = tembrix::testing::ToolResult;

// How a run is started: which program, whether at a terminal (standard input, output and
// error all one pseudo-terminal, whose output lands in `standardError`), what is typed there,
// what to do while it runs (given its process id), and in which locale.
struct CliStart {
    std::filesystem::path program = TEMBRIX_CLI_PATH;
    bool terminal = false;
    std::string typed{};
    std::function<void(unsigned long processId)> whileRunning{};
    std::string locale = "C";  // LC_ALL, which picks the language of the texts
};

// Runs tembrix-cli with `arguments`, its trash in `home`, and waits for it.
CliResult runCli(const std::vector<std::string>& arguments, const std::filesystem::path& home,
                 const CliStart& start = {});

}  // namespace tembrix::cli::testing
