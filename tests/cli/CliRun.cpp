#include "CliRun.h"

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tembrix::cli::testing {
namespace {

using Environment = std::vector<std::pair<std::string, std::string>>;

Environment environmentFor(const std::filesystem::path& home, const CliStart& start) {
    return {{"XDG_DATA_HOME", (home / "data").string()},
            {"HOME", home.string()},
            {"LC_ALL", start.locale}};
}

[[noreturn]] void execCli(const std::vector<std::string>& arguments, const Environment& environment,
                          const CliStart& start) {
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<std::string> words{start.program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// The process runner captures through pipes; a terminal needs a pseudo-terminal of its own.
CliResult runAtTerminal(const std::vector<std::string>& arguments, const Environment& environment,
                        const CliStart& start) {
    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) execCli(arguments, environment, start);
    CliResult result;
    if (pid < 0) return result;
    result.started = true;
    if (!start.typed.empty() && ::write(master, start.typed.data(), start.typed.size()) < 0)
        return result;
    if (start.whileRunning) start.whileRunning(static_cast<unsigned long>(pid));
    char buffer[4096];
    // Reading ends with an error once the program has closed its side.
    for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;)
        result.standardError.append(buffer, static_cast<std::size_t>(got));
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(master);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

CliResult runCli(const std::vector<std::string>& arguments, const std::filesystem::path& home,
                 const CliStart& start) {
    const auto environment = environmentFor(home, start);
    if (start.terminal) return runAtTerminal(arguments, environment, start);
    return tembrix::testing::runTool(
        start.program, arguments, {.environment = environment, .whileRunning = start.whileRunning});
}

}  // namespace tembrix::cli::testing
