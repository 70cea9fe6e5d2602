#include "CliRun.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace tembrix::cli::testing {
namespace {

[[noreturn]] void execCli(const std::vector<std::string>& arguments,
                          const std::filesystem::path& home, const CliStart& start) {
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("LC_ALL", start.locale.c_str(), 1);
    std::vector<std::string> words{start.program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

int statusOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

CliResult runAtTerminal(const std::vector<std::string>& arguments,
                        const std::filesystem::path& home, const CliStart& start) {
    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) execCli(arguments, home, start);
    CliResult result;
    if (pid < 0) return result;
    if (!start.typed.empty() && ::write(master, start.typed.data(), start.typed.size()) < 0)
        return result;
    if (start.whileRunning) start.whileRunning(pid);
    char buffer[4096];
    // Reading ends with an error once the program has closed its side.
    for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;)
        result.standardError.append(buffer, static_cast<std::size_t>(got));
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(master);
    result.exitStatus = statusOf(status);
    return result;
}

}  // namespace

CliResult runCli(const std::vector<std::string>& arguments, const std::filesystem::path& home,
                 const CliStart& start) {
    if (start.terminal) return runAtTerminal(arguments, home, start);
    const auto out = home / "stdout.txt";
    const auto err = home / "stderr.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Its own process group, as a shell gives a job: a signal sent to it reaches no test.
        ::setpgid(0, 0);
        const int in = ::open("/dev/null", O_RDONLY);
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(in, STDIN_FILENO);
        ::dup2(outFd, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        execCli(arguments, home, start);
    }
    CliResult result;
    if (pid < 0) return result;
    if (start.whileRunning) start.whileRunning(pid);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exitStatus = statusOf(status);
    result.standardOutput = contentOf(out);
    result.standardError = contentOf(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

}  // namespace tembrix::cli::testing
