#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tembrix::platform {

struct ProcessResult {
    bool started = false;
    bool stopped = false;     // ended early because a stop was requested
    int exitStatus = -1;      // the exit status; -1 when the process did not exit normally
    std::string output;       // standard output, with standard error unless kept apart; cut
    std::string errorOutput;  // standard error, where kept apart; cut at the same limit
    std::string startError;   // why it could not be started
};

// How a run may differ from the batch's, whose tools get the defaults.
struct ProcessOptions {
    std::function<bool()> stopRequested{};
    // Standard error goes to `errorOutput` instead of joining standard output in `output`.
    bool separateErrorOutput = false;
    // Where each captured stream is cut; the process is still read to its end.
    std::size_t outputLimit = 16 * 1024;
    // Variables (name, value) given to the process over those of this one.
    std::vector<std::pair<std::string, std::string>> environment{};
    // The most address space the process may map, in bytes. POSIX only: the Windows runner
    // does not apply it.
    std::optional<std::uint64_t> addressSpaceLimit{};
    // Called with the process's id once it runs, before its output is read; the id stays the
    // process's own until this returns. Output beyond what a pipe holds waits meanwhile.
    std::function<void(unsigned long processId)> started{};
};

// Runs `program` with `arguments` as separate arguments, without any shell, in
// `workingDirectory`, with no input and its output captured; waits for it to end. While it
// runs, `stopRequested` (if given) is asked every few tens of milliseconds; once it says yes
// the process is asked to terminate, and killed if it has not ended after a short grace.
// On POSIX the process leads a process group of its own, so that what a terminal sends to this
// program's group (Ctrl-C, Ctrl-\, a hang-up) reaches this program alone, which stops the
// process through `stopRequested` where it handles the signal; should a signal it can catch
// end it instead (hang-up, interrupt, quit, termination), the process is killed first. The
// process gets SIGPIPE at its default even where this program ignores it.
ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory,
                         const ProcessOptions& options);

// The same with the batch's defaults: standard output and error together, cut at 16 KiB.
ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory,
                         const std::function<bool()>& stopRequested = {});

// A tool's process that runs one file's arguments after another (see ArgumentLists.h), so
// that a batch pays for a process start once per worker instead of once per file. Each run
// gives what runProcess with the batch's defaults gives for a process of its own: the list's
// output, its exit status, -1 where the process ended abnormally amid the list, which then
// counts for that list alone (on Windows its exit code); a new process takes the next one. A
// stop ends the process.
class ProcessSession {
  public:
    // Starts nothing yet.
    ProcessSession(std::filesystem::path program, std::filesystem::path workingDirectory);
    // Ends the process: its input is closed, and it is killed where it has not ended within
    // a second.
    ~ProcessSession();
    ProcessSession(const ProcessSession&) = delete;
    ProcessSession& operator=(const ProcessSession&) = delete;

    ProcessResult run(const std::vector<std::string>& arguments,
                      const std::function<bool()>& stopRequested);

  private:
    struct Process;
    std::filesystem::path program_;
    std::filesystem::path workingDirectory_;
    std::unique_ptr<Process> process_;
};

}  // namespace tembrix::platform
