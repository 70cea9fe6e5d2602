#include "platform/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/ArgumentLists.h"
#include "platform/ListOutput.h"
#include "platform/SessionRun.h"
#include "platform/posix/CleanupOnSignal.h"

namespace tembrix::platform {
namespace {

constexpr int kStopCheckMilliseconds = 50;
constexpr auto kTerminationGrace = std::chrono::seconds(1);

// Ties the init and destroy calls to a scope, which covers each return of runProcess. Copying is
// off because two copies would destroy the same actions.
class SpawnActions {
  public:
    SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_{};
};

// The child leads a process group of its own, so that a terminal's Ctrl-C reaches only this
// program, which ends its children itself. An ignored signal stays ignored across exec, and a
// console program ignores SIGPIPE to see its failed writes: the child gets it back at its
// default.
class SpawnAttributes {
  public:
    SpawnAttributes() {
        ::posix_spawnattr_init(&attributes_);
        sigset_t reset;
        sigemptyset(&reset);
        sigaddset(&reset, SIGPIPE);
        ::posix_spawnattr_setsigdefault(&attributes_, &reset);
        ::posix_spawnattr_setpgroup(&attributes_, 0);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attributes_; }

  private:
    posix_spawnattr_t attributes_{};
};

// Close-on-exec, so processes started by other threads at the same moment do not hold this
// pipe open.
class Pipe {
  public:
    Pipe() = default;
    ~Pipe() {
        closeWriteEnd();
        if (ends_[0] >= 0) ::close(ends_[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool open() { return ::pipe2(ends_, O_CLOEXEC) == 0; }
    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }
    void closeWriteEnd() {
        if (ends_[1] >= 0) ::close(ends_[1]);
        ends_[1] = -1;
    }

  private:
    int ends_[2] = {-1, -1};
};

// What the child gets: the pipe ends for its standard output and error, and where it runs.
struct ChildSetup {
    const char* program;
    char* const* argv;
    char* const* envp;
    int output;
    int error;
    const char* directory;
    int input = -1;  // none: /dev/null
};

// The environment of this process with `changes` set over it.
std::vector<std::string> environmentWith(
    const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const bool changed = std::any_of(changes.begin(), changes.end(), [&](const auto& change) {
            return text.starts_with(change.first + "=");
        });
        if (!changed) entries.emplace_back(text);
    }
    for (const auto& [name, value] : changes) entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> nullTerminated(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

int spawnChild(const ChildSetup& setup, pid_t& pid) {
    SpawnActions actions;
    if (setup.input >= 0)
        ::posix_spawn_file_actions_adddup2(actions.get(), setup.input, STDIN_FILENO);
    else
        ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(actions.get(), setup.output, STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(actions.get(), setup.error, STDERR_FILENO);
    ::posix_spawn_file_actions_addchdir_np(actions.get(), setup.directory);
    const SpawnAttributes attributes;
    return ::posix_spawn(&pid, setup.program, actions.get(), attributes.get(), setup.argv,
                         setup.envp);
}

// Runs in the forked child, so it makes only calls that are safe between fork and exec. A
// failure goes back through `report` as the errno it met.
[[noreturn]] void execUnderLimit(const ChildSetup& setup, rlim_t limit, int report) {
    const rlimit addressSpace{limit, limit};
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (input >= 0 && ::setpgid(0, 0) == 0 && ::sigaction(SIGPIPE, &standard, nullptr) == 0 &&
        ::dup2(input, STDIN_FILENO) >= 0 && ::dup2(setup.output, STDOUT_FILENO) >= 0 &&
        ::dup2(setup.error, STDERR_FILENO) >= 0 && ::chdir(setup.directory) == 0 &&
        ::setrlimit(RLIMIT_AS, &addressSpace) == 0)
        ::execve(setup.program, setup.argv, setup.envp);
    const int error = errno;
    [[maybe_unused]] const auto written = ::write(report, &error, sizeof error);
    ::_exit(127);
}

// posix_spawn cannot set a resource limit, so a limited child is forked and limits itself.
int forkChildUnderLimit(const ChildSetup& setup, std::uint64_t limit, pid_t& pid) {
    Pipe report;
    if (!report.open()) return errno;
    pid = ::fork();
    if (pid < 0) return errno;
    if (pid == 0) execUnderLimit(setup, static_cast<rlim_t>(limit), report.writeEnd());
    report.closeWriteEnd();
    int error = 0;
    // The report's write end closes at a successful exec, which ends this read empty.
    while (::read(report.readEnd(), &error, sizeof error) < 0 && errno == EINTR) {
    }
    if (error != 0) ::waitpid(pid, nullptr, 0);
    return error;
}

// Appends what the non-blocking `fd` holds now, up to `limit`; false once the output has ended.
bool appendOutput(int fd, std::string& output, std::size_t limit) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (n <= 0) return false;
        // Keep reading past the limit so the child never blocks on a full pipe.
        const auto room = limit - std::min(limit, output.size());
        output.append(buffer, std::min(room, static_cast<std::size_t>(n)));
    }
}

// Asks a child to end once a stop is requested, and kills it when it lingers.
class Stopper {
  public:
    Stopper(pid_t pid, const std::function<bool()>& stopRequested)
        : pid_(pid), stopRequested_(stopRequested) {}

    void check() {
        if (!stopRequested_ || killed_) return;
        const auto now = std::chrono::steady_clock::now();
        if (!terminating_ && stopRequested_()) {
            ::kill(pid_, SIGTERM);
            terminating_ = true;
            terminatedAt_ = now;
        } else if (terminating_ && now - terminatedAt_ >= kTerminationGrace) {
            ::kill(pid_, SIGKILL);
            killed_ = true;
        }
    }
    bool stopping() const { return terminating_; }

  private:
    pid_t pid_;
    const std::function<bool()>& stopRequested_;
    bool terminating_ = false;
    bool killed_ = false;
    std::chrono::steady_clock::time_point terminatedAt_;
};

int waitForExit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // An exit status lies in 0 to 255, so -1 stays distinct for a child ended by a signal or a
    // failed wait.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The read ends of the child's standard output and, where kept apart, its standard error.
struct Capture {
    int outputFd;
    int errorFd;  // -1 when standard error joins standard output
    std::size_t limit;
};

// Collects the child's output until it exits, checking for a stop meanwhile; the caller reaps
// it. Where the system cannot watch the process itself, the end of its output stands for its
// end.
void collectUntilExit(pid_t pid, const Capture& capture, ProcessResult& result, Stopper& stopper) {
    const int processFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    pollfd watched[3] = {
        {capture.outputFd, POLLIN, 0}, {capture.errorFd, POLLIN, 0}, {processFd, POLLIN, 0}};
    std::string* texts[2] = {&result.output, &result.errorOutput};
    for (;;) {
        if (::poll(watched, 3, kStopCheckMilliseconds) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            if (watched[i].fd >= 0 && watched[i].revents != 0 &&
                !appendOutput(watched[i].fd, *texts[i], capture.limit))
                watched[i].fd = -1;
        }
        if (watched[2].fd >= 0 && watched[2].revents != 0) break;
        if (watched[0].fd < 0 && watched[1].fd < 0 && watched[2].fd < 0) break;
        stopper.check();
    }
    for (int i = 0; i < 2; ++i) {
        if (watched[i].fd >= 0) appendOutput(watched[i].fd, *texts[i], capture.limit);
    }
    if (processFd >= 0) ::close(processFd);
}

}  // namespace

ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory,
                         const ProcessOptions& options) {
    ProcessResult result;
    Pipe output;
    Pipe error;
    if (!output.open() || (options.separateErrorOutput && !error.open())) {
        result.startError = std::strerror(errno);
        return result;
    }
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const auto argv = nullTerminated(words);
    // The batch's tools, one start per file, take this process's environment as it is; only
    // a run with variables of its own gets a copy.
    std::vector<std::string> environment;
    if (!options.environment.empty()) environment = environmentWith(options.environment);
    const auto envp = nullTerminated(environment);
    const int errorEnd = options.separateErrorOutput ? error.writeEnd() : output.writeEnd();
    const ChildSetup setup{
        program.c_str(),   argv.data(), options.environment.empty() ? environ : envp.data(),
        output.writeEnd(), errorEnd,    workingDirectory.c_str()};

    pid_t pid = 0;
    const int startError = options.addressSpaceLimit
                               ? forkChildUnderLimit(setup, *options.addressSpaceLimit, pid)
                               : spawnChild(setup, pid);
    output.closeWriteEnd();
    error.closeWriteEnd();
    if (startError != 0) {
        result.startError = std::strerror(startError);
        return result;
    }
    result.started = true;
    Stopper stopper(pid, options.stopRequested);
    {
        // Out of the terminal's reach, the child goes with this process should a signal end it.
        const ChildOnSignal held(pid);
        ::fcntl(output.readEnd(), F_SETFL, O_NONBLOCK);
        if (options.separateErrorOutput) ::fcntl(error.readEnd(), F_SETFL, O_NONBLOCK);
        if (options.started) options.started(static_cast<unsigned long>(pid));
        const Capture capture{output.readEnd(), options.separateErrorOutput ? error.readEnd() : -1,
                              options.outputLimit};
        collectUntilExit(pid, capture, result, stopper);
    }
    result.exitStatus = waitForExit(pid);
    result.stopped = stopper.stopping() && result.exitStatus != 0;
    return result;
}

namespace {

// Marks the end of a list's output.
std::string freshMarker() {
    unsigned char bits[16] = {};
    std::size_t got = 0;
    while (got < sizeof bits) {
        const ssize_t n = ::getrandom(bits + got, sizeof bits - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        got += static_cast<std::size_t>(n);
    }
    return listMarker(bits);
}

}  // namespace

struct ProcessSession::Process {
    pid_t pid = 0;
    int input = -1;      // the child's standard input
    int output = -1;     // its standard output and error, non-blocking
    int processFd = -1;  // -1 where the system cannot watch the process itself
    std::string marker = freshMarker();
    std::unique_ptr<ChildOnSignal> held;  // let go before the child is reaped

    ~Process() {
        if (pid > 0) {
            // Closing its input ends a waiting tool; one amid a list or stuck is killed.
            ::shutdown(input, SHUT_WR);
            pollfd watched{processFd, POLLIN, 0};
            if (processFd < 0 || ::poll(&watched, 1, 1000) <= 0) ::kill(pid, SIGKILL);
            held.reset();
            waitForExit(pid);
        }
        for (const int fd : {input, output, processFd})
            if (fd >= 0) ::close(fd);
    }

    // Starts the tool; the reason where it cannot be started.
    std::string start(const std::filesystem::path& program,
                      const std::filesystem::path& workingDirectory) {
        int ends[2] = {-1, -1};
        // A socket, so that a write to a tool that has gone fails instead of raising SIGPIPE.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return std::strerror(errno);
        input = ends[0];
        int pipeEnds[2] = {-1, -1};
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
            ::close(ends[1]);
            return std::strerror(errno);
        }
        output = pipeEnds[0];
        std::vector<std::string> words{program.string(), std::string(kArgumentListsSwitch), marker};
        const auto argv = nullTerminated(words);
        const ChildSetup setup{program.c_str(), argv.data(), environ,
                               pipeEnds[1],     pipeEnds[1], workingDirectory.c_str(),
                               ends[1]};
        const int error = spawnChild(setup, pid);
        ::close(ends[1]);
        ::close(pipeEnds[1]);
        if (error != 0) {
            pid = 0;
            return std::strerror(error);
        }
        held = std::make_unique<ChildOnSignal>(pid);
        ::fcntl(output, F_SETFL, O_NONBLOCK);
        processFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        return {};
    }

    bool send(const std::string& bytes) const {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(input, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Reads the list's output until its end line or the process's end, stopping the process
    // once a stop is requested. False where the process has ended (`status` is then -1 or
    // its exit status) or was stopped, so that it takes no further list.
    bool collect(ListOutput& list, int& status, const std::function<bool()>& stopRequested,
                 bool& stopped) {
        Stopper stopper(pid, stopRequested);
        const bool goesOn = readUntilEnd(list, status, stopper);
        stopped = stopper.stopping() && status != 0;
        return goesOn;
    }

    // The list's output, the stops asked for going to `stopper`; what collect() returns.
    bool readUntilEnd(ListOutput& list, int& status, Stopper& stopper) {
        pollfd watched[2] = {{output, POLLIN, 0}, {processFd, POLLIN, 0}};
        char buffer[4096];
        for (;;) {
            if (::poll(watched, 2, kStopCheckMilliseconds) < 0 && errno != EINTR) break;
            bool outputEnded = false;
            for (;;) {
                const ssize_t n = ::read(output, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
                if (n <= 0) {
                    outputEnded = true;
                    break;
                }
                if (list.take({buffer, static_cast<std::size_t>(n)}, status))
                    return !stopper.stopping();
            }
            if (outputEnded || watched[1].revents != 0) break;
            stopper.check();
        }
        held.reset();
        status = waitForExit(pid);
        pid = 0;
        return false;
    }
};

ProcessSession::ProcessSession(std::filesystem::path program,
                               std::filesystem::path workingDirectory)
    : program_(std::move(program)), workingDirectory_(std::move(workingDirectory)) {}

ProcessSession::~ProcessSession() = default;

ProcessResult ProcessSession::run(const std::vector<std::string>& arguments,
                                  const std::function<bool()>& stopRequested) {
    return runInSession(process_, program_, workingDirectory_, arguments, stopRequested);
}

}  // namespace tembrix::platform
