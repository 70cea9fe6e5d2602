#include "platform/ProcessRunner.h"

#include <windows.h>

#include <algorithm>
#include <mutex>

#include "platform/win32/CommandLineText.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

constexpr std::size_t kOutputLimit = 16 * 1024;
constexpr DWORD kPollMilliseconds = 20;

// A child inherits every inheritable handle of the moment. Pipe ends are made inheritable only
// inside this lock, so a tool started from another thread never holds a foreign pipe open
// (which would keep that pipe's reader waiting until the wrong child ended).
std::mutex inheritanceMutex;

class Handle {
  public:
    explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    HANDLE* out() { return &handle_; }
    void reset() {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        handle_ = nullptr;
    }

  private:
    HANDLE handle_;
};

// Reads what the pipe holds now; false once the child's end is closed and nothing is left.
bool readAvailable(HANDLE pipe, std::string& output) {
    DWORD available = 0;
    if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) return false;
    char buffer[4096];
    while (available > 0) {
        DWORD got = 0;
        if (!::ReadFile(pipe, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr))
            return false;
        // Keep reading past the limit so the child never blocks on a full pipe.
        if (output.size() < kOutputLimit) output.append(buffer, got);
        available -= got;
    }
    return true;
}

// Collects the output until the child's end of the pipe closes, asking `stopRequested` in
// between. A stopped tool is ended at once: a console tool without a console has no gentler
// way to be asked.
void collectOutput(HANDLE pipe, HANDLE process, const std::function<bool()>& stopRequested,
                   ProcessResult& result) {
    while (readAvailable(pipe, result.output)) {
        if (!result.stopped && stopRequested && stopRequested()) {
            ::TerminateProcess(process, 1);
            result.stopped = true;
        }
        ::WaitForSingleObject(process, kPollMilliseconds);
    }
}

bool startProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingDirectory, HANDLE output,
                  PROCESS_INFORMATION& process, std::string& error) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle input(::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inheritable, OPEN_EXISTING, 0, nullptr));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = output;
    startup.hStdError = output;
    std::wstring line = commandLineText(program.native(), arguments);
    // No shell: the program is named exactly, and the line is only its arguments' text.
    // CREATE_NO_WINDOW keeps the console tool from opening a window of its own.
    std::lock_guard lock(inheritanceMutex);
    ::SetHandleInformation(output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    const BOOL started = ::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                          CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, nullptr,
                                          workingDirectory.c_str(), &startup, &process);
    ::SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
    if (!started) error = lastWindowsError().message();
    return started;
}

}  // namespace

ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory,
                         const std::function<bool()>& stopRequested) {
    ProcessResult result;
    Handle readEnd;
    Handle writeEnd;
    if (!::CreatePipe(readEnd.out(), writeEnd.out(), nullptr, 0)) {
        result.startError = lastWindowsError().message();
        return result;
    }
    PROCESS_INFORMATION process{};
    const bool started = startProcess(program, arguments, workingDirectory, writeEnd.get(), process,
                                      result.startError);
    writeEnd.reset();
    if (!started) return result;
    Handle processHandle(process.hProcess);
    Handle threadHandle(process.hThread);
    result.started = true;
    collectOutput(readEnd.get(), process.hProcess, stopRequested, result);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    if (!result.stopped && ::GetExitCodeProcess(process.hProcess, &exitCode))
        result.exitStatus = static_cast<int>(exitCode);
    return result;
}

}  // namespace tembrix::platform
