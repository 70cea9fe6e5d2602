/*
 * Starts the command-line program in a prepared environment and collects its exit status and what
 * it wrote. runCli picks one of three routes: a pseudo-terminal, a hand-made fork with a chosen
 * standard output and a process group of its own, or the shared tool runner when plain capture is
 * enough. In both forked routes the child prepares its streams and calls exec, while the parent
 * runs the whileRunning callback, then drains the output, and waits for the exit status last.
 * Draining comes before waiting because a child blocked on a full pipe would not exit.
 */
#include "CliRun.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tembrix::cli::testing {
namespace {

using Environment = std::vector<std::pair<std::string, std::string>>;

// The data home lies inside `home`, which is why tests look for deleted files in home/data/Trash.
// LC_ALL outranks LANG and the other LC_ variables of whoever runs the tests.
Environment environmentFor(const std::filesystem::path& home, const CliStart& start) {
    return {{"XDG_DATA_HOME", (home / "data").string()},
            {"HOME", home.string()},
            {"LC_ALL", start.locale}};
}

[[noreturn]] void execCli(const std::vector<std::string>& arguments, const Environment& environment,
                          const CliStart& start) {
    // Runs in the child, so the test's own environment stays as it was; variables not named here
    // are inherited.
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<std::string> words{start.program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into `words`, which must not change from here on; execv needs the null at
    // the end.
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
    // The child gets the terminal's other end as input, output and error alike, so its two output
    // streams arrive mixed on `master`.
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) execCli(arguments, environment, start);
    CliResult result;
    if (pid < 0) return result;
    result.started = true;
    // Typed ahead: the terminal holds the text until the program reads it.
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
    // An exec that failed shows as 127, a death by signal as -1.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Puts the standard output that the start asks for in place; false when it cannot.
bool placeOutput(const CliStart& start, int capture) {
    switch (start.output) {
        case StandardOutput::Closed:
            return ::close(STDOUT_FILENO) == 0;
        case StandardOutput::File: {
            const int file = ::open(start.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            return file >= 0 && ::dup2(file, STDOUT_FILENO) >= 0;
        }
        case StandardOutput::Captured:
        case StandardOutput::ReaderGone:
            break;
    }
    // The copy made by dup2 loses the close-on-exec flag and so survives into the program.
    return ::dup2(capture, STDOUT_FILENO) >= 0;
}

// Appends what `fd` holds now; false once it has ended.
bool readSome(int fd, std::string& text) {
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
    return got > 0 || (got < 0 && errno == EINTR);
}

// Forked and started here, as a shell starts a job: a process group of its own, no input,
// standard error captured and standard output as asked.
CliResult runAsJob(const std::vector<std::string>& arguments, const Environment& environment,
                   const CliStart& start) {
    int output[2];
    int error[2];
    CliResult result;
    // Close-on-exec keeps spare pipe ends out of the program. A leftover write end there would
    // delay the end of the stream that the parent reads for.
    if (::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(error, O_CLOEXEC) != 0) return result;
    // Without a read end anywhere, every write to the pipe fails at once.
    if (start.output == StandardOutput::ReaderGone) ::close(output[0]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int input = ::open("/dev/null", O_RDONLY);
        if (::setpgid(0, 0) != 0 || input < 0 || ::dup2(input, STDIN_FILENO) < 0 ||
            ::dup2(error[1], STDERR_FILENO) < 0 || !placeOutput(start, output[1]))
            ::_exit(127);
        execCli(arguments, environment, start);
    }
    ::close(output[1]);
    ::close(error[1]);
    if (pid > 0) {
        result.started = true;
        if (start.whileRunning) start.whileRunning(static_cast<unsigned long>(pid));
        // poll skips a negative descriptor, so -1 marks a stream that is finished or was never
        // readable.
        pollfd streams[2] = {
            {start.output == StandardOutput::ReaderGone ? -1 : output[0], POLLIN, 0},
            {error[0], POLLIN, 0}};
        std::string* texts[2] = {&result.standardOutput, &result.standardError};
        while (streams[0].fd >= 0 || streams[1].fd >= 0) {
            if (::poll(streams, 2, -1) < 0 && errno != EINTR) break;
            for (int i = 0; i < 2; ++i) {
                // Any event counts, not just POLLIN: a closed pipe may report POLLHUP alone, and
                // the read then returns 0 and retires the stream.
                if (streams[i].fd >= 0 && streams[i].revents != 0 &&
                    !readSome(streams[i].fd, *texts[i]))
                    streams[i].fd = -1;
            }
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (start.output != StandardOutput::ReaderGone) ::close(output[0]);
    ::close(error[0]);
    return result;
}

}  // namespace

CliResult runCli(const std::vector<std::string>& arguments, const std::filesystem::path& home,
                 const CliStart& start) {
    const auto environment = environmentFor(home, start);
    if (start.terminal) return runAtTerminal(arguments, environment, start);
    if (start.output != StandardOutput::Captured || start.ownProcessGroup)
        return runAsJob(arguments, environment, start);
    return tembrix::testing::runTool(
        start.program, arguments, {.environment = environment, .whileRunning = start.whileRunning});
}

}  // namespace tembrix::cli::testing
