/*
 * Starts the tool in a child process and collects what it prints through a pipe. The child sets
 * its limits and working directory on itself before exec, so the test process keeps its own. The
 * parent reads to the end of the output first and asks for the exit status afterwards.
 */
#include "FuzToolRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace tembrix::fuztool::testing {
namespace {

[[noreturn]] void execTool(const std::filesystem::path& folder,
                           const std::vector<std::string>& args, rlim_t fileSizeLimit,
                           rlim_t addressSpaceLimit, int outputFd) {
    ::dup2(outputFd, STDOUT_FILENO);
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const rlimit addressSpace{addressSpaceLimit, addressSpaceLimit};
    ::setrlimit(RLIMIT_AS, &addressSpace);
    // Ignored, so that passing the limit fails the write instead of killing the tool.
    ::signal(SIGXFSZ, SIG_IGN);
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    std::vector<char*> argv{const_cast<char*>(TEMBRIX_FUZTOOL_PATH)};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

std::string readAll(int fd) {
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

ToolResult runFuzTool(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      rlim_t fileSizeLimit, rlim_t addressSpaceLimit) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        execTool(folder, args, fileSizeLimit, addressSpaceLimit, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    ToolResult result;
    // Emptying the pipe before waitpid matters: a tool that prints more than the pipe holds would
    // block, and both sides would wait forever. The read ends once the write ends are closed, the
    // parent's own copy included.
    result.output = readAll(pipeFds[0]);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A tool ended by a signal gives -1, while 127 can mean that chdir or exec failed.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace tembrix::fuztool::testing
