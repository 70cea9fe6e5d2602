#include "ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace tembrix::platform {
namespace {

constexpr std::size_t kOutputLimit = 16 * 1024;
constexpr int kStopCheckMilliseconds = 50;
constexpr auto kTerminationGrace = std::chrono::seconds(1);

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

// Appends what the non-blocking `fd` holds now; false once the output has ended.
bool appendOutput(int fd, std::string& output) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (n <= 0) return false;
        // Keep reading past the limit so the child never blocks on a full pipe.
        if (output.size() < kOutputLimit) output.append(buffer, static_cast<std::size_t>(n));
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Collects the child's output until it exits, checking for a stop meanwhile. Where the system
// cannot watch the process itself, the end of its output stands for its end.
int collectUntilExit(pid_t pid, int outputFd, std::string& output, Stopper& stopper) {
    const int processFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    pollfd watched[2] = {{outputFd, POLLIN, 0}, {processFd, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, kStopCheckMilliseconds) < 0 && errno != EINTR) break;
        if (watched[0].fd >= 0 && watched[0].revents != 0 && !appendOutput(outputFd, output))
            watched[0].fd = -1;
        if (watched[1].fd >= 0 && watched[1].revents != 0) break;
        if (watched[0].fd < 0 && watched[1].fd < 0) break;
        stopper.check();
    }
    if (watched[0].fd >= 0) appendOutput(outputFd, output);
    if (processFd >= 0) ::close(processFd);
    return waitForExit(pid);
}

}  // namespace

ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory,
                         const std::function<bool()>& stopRequested) {
    ProcessResult result;
    int pipeEnds[2];
    // Close-on-exec, so processes started by other threads at the same moment do not hold
    // this pipe open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        result.startError = std::strerror(errno);
        return result;
    }
    SpawnActions actions;
    ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(actions.get(), pipeEnds[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(actions.get(), pipeEnds[1], STDERR_FILENO);
    ::posix_spawn_file_actions_addchdir_np(actions.get(), workingDirectory.c_str());

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawnError =
        ::posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    ::close(pipeEnds[1]);
    if (spawnError != 0) {
        ::close(pipeEnds[0]);
        result.startError = std::strerror(spawnError);
        return result;
    }
    result.started = true;
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    Stopper stopper(pid, stopRequested);
    result.exitStatus = collectUntilExit(pid, pipeEnds[0], result.output, stopper);
    ::close(pipeEnds[0]);
    result.stopped = stopper.stopping() && result.exitStatus != 0;
    return result;
}

}  // namespace tembrix::platform
