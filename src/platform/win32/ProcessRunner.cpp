#include "platform/ProcessRunner.h"

#include <windows.h>

#include <mutex>

#include "platform/win32/CommandLineText.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

constexpr std::size_t kOutputLimit = 16 * 1024;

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

std::string readAll(HANDLE pipe) {
    std::string output;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        // Keep reading past the limit so the child never blocks on a full pipe.
        if (output.size() < kOutputLimit) output.append(buffer, got);
    }
    return output;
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
                         const std::filesystem::path& workingDirectory) {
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
    result.output = readAll(readEnd.get());
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    if (::GetExitCodeProcess(process.hProcess, &exitCode))
        result.exitStatus = static_cast<int>(exitCode);
    return result;
}

}  // namespace tembrix::platform
