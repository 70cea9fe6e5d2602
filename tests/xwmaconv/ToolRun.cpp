#include "ToolRun.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tembrix::xwmaconv::testing {
namespace {

std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    ::close(fd);
    return text;
}

}  // namespace

ToolResult runXwmaconv(const std::vector<std::string>& args) {
    std::vector<std::string> argvText{XWMACONV_PATH};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : argvText) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    ToolResult result;
    // The tool writes at most a few lines, so reading one pipe after the other cannot stall.
    result.standardOutput = drain(out[0]);
    result.standardError = drain(err[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.exitStatus = WEXITSTATUS(status);
    }
    return result;
}

std::filesystem::path sampleXwma() {
    const auto sample = std::filesystem::path(TEMBRIX_TESTDATA_DIR) / "xwma" / "Alarm01_xwma.wav";
    return std::filesystem::exists(sample) ? sample : std::filesystem::path();
}

}  // namespace tembrix::xwmaconv::testing
