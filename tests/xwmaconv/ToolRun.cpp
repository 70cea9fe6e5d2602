/*
 * Runs the xwmaconv binary for the tests and prepares their inputs. A run joins the arguments into
 * an argv, spawns the tool with both output streams on pipes, reads the pipes to their end and
 * only then collects the exit status. An exit status of -1 means that no normal exit was seen,
 * since a real one lies between 0 and 255.
 */
#include "ToolRun.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace tembrix::xwmaconv::testing {
namespace {

std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    // Stops at end of file, when the last write end is closed, and on a read error alike.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    ::close(fd);
    return text;
}

// Writes the low `size` bytes of `value`, lowest first; `size` may be at most 4.
void putLe(std::string& bytes, std::size_t offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

void makeFormatExtensible(std::string& file, std::uint16_t codec, std::uint16_t channels) {
    constexpr std::size_t kFormat = 20;  // the 'fmt ' chunk's body
    std::string extension(22, '\0');     // valid bits, channel mask, sub-format GUID
    putLe(extension, 0, 16, 2);
    putLe(extension, 2, (1u << channels) - 1, 4);
    putLe(extension, 6, codec, 2);
    extension.replace(10, 12, "\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
    // Goes in behind the 18-byte body; the offsets patched below lie before this point, so they
    // still hold.
    file.insert(kFormat + 18, extension);
    std::uint32_t riffSize = 0;
    for (int i = 3; i >= 0; --i) riffSize = riffSize << 8 | static_cast<std::uint8_t>(file[4 + i]);
    putLe(file, 4, riffSize + 22, 4);
    putLe(file, 16, 40, 4);
    putLe(file, kFormat, 0xFFFE, 2);
    putLe(file, kFormat + 2, channels, 2);
    putLe(file, kFormat + 16, 22, 2);
}

ToolResult runXwmaconv(const std::vector<std::string>& args) {
    std::vector<std::string> argvText{XWMACONV_PATH};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into argvText, which must not change from here on.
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
    // After this the parent gives up its write ends, or drain() would never see end of file.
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
