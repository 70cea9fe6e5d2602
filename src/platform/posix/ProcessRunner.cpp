/*
 * Runs a program to its end and collects its exit status and its output, with standard output and
 * standard error merged through one pipe. The pipe is drained before the child is waited for; the
 * other way round, a child with much output would block on a full pipe and never exit.
 */
#include "platform/ProcessRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tembrix::platform {
namespace {

// Tested before a chunk of up to 4096 bytes is appended, so the kept output can run up to 4095
// bytes past it.
constexpr std::size_t kOutputLimit = 16 * 1024;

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

std::string readAll(int fd) {
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Keep reading past the limit so the child never blocks on a full pipe.
        if (output.size() < kOutputLimit) output.append(buffer, static_cast<std::size_t>(n));
    }
    return output;
}

int waitForExit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // An exit status lies in 0 to 255, so -1 stays distinct for a child ended by a signal or a
    // failed wait.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory) {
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

    // The pointers borrow from `program` and `arguments`, which outlive the spawn call. The
    // program's path serves as argv[0], and a null pointer must end the list.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno.
    const int spawnError =
        ::posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    ::close(pipeEnds[1]);
    if (spawnError != 0) {
        ::close(pipeEnds[0]);
        result.startError = std::strerror(spawnError);
        return result;
    }
    result.started = true;
    // End of file arrives only when no write end is left open, which is why the parent closes its
    // own copy first.
    result.output = readAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    result.exitStatus = waitForExit(pid);
    return result;
}

}  // namespace tembrix::platform
