#include "platform/ProcessRunner.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <mutex>

#include "platform/win32/CommandLineText.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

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

// Reads what the pipe holds now, keeping up to `limit`; false once the child's end is closed
// and nothing is left.
bool readAvailable(HANDLE pipe, std::string& output, std::size_t limit) {
    DWORD available = 0;
    if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) return false;
    char buffer[4096];
    while (available > 0) {
        DWORD got = 0;
        if (!::ReadFile(pipe, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr))
            return false;
        // Keep reading past the limit so the child never blocks on a full pipe.
        const auto room = limit - std::min(limit, output.size());
        output.append(buffer, std::min<std::size_t>(room, got));
        available -= got;
    }
    return true;
}

// The read ends of the child's standard output and, where kept apart, its standard error.
struct Capture {
    HANDLE output;
    HANDLE error;  // nullptr when standard error joins standard output
    std::size_t limit;
};

// Collects the output until the child's ends of the pipes close, asking `stopRequested` in
// between. A stopped tool is ended at once: a console tool without a console has no gentler
// way to be asked.
void collectOutput(const Capture& capture, HANDLE process,
                   const std::function<bool()>& stopRequested, ProcessResult& result) {
    bool outputOpen = true;
    bool errorOpen = capture.error != nullptr;
    while (outputOpen || errorOpen) {
        outputOpen = outputOpen && readAvailable(capture.output, result.output, capture.limit);
        errorOpen = errorOpen && readAvailable(capture.error, result.errorOutput, capture.limit);
        if (!result.stopped && stopRequested && stopRequested()) {
            ::TerminateProcess(process, 1);
            result.stopped = true;
        }
        ::WaitForSingleObject(process, kPollMilliseconds);
    }
}

bool namesVariable(const std::wstring& entry, const std::wstring& prefix) {
    const auto length = static_cast<int>(prefix.size());
    return entry.size() >= prefix.size() &&
           ::CompareStringOrdinal(entry.data(), length, prefix.data(), length, TRUE) == CSTR_EQUAL;
}

// This process's environment with `changes` set over it, sorted by name without regard to
// case, as the system keeps an environment block.
std::wstring environmentBlock(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::wstring> entries;
    wchar_t* strings = ::GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; *entry != L'\0'; entry += std::wcslen(entry) + 1)
        entries.emplace_back(entry);
    ::FreeEnvironmentStringsW(strings);
    for (const auto& [name, value] : changes) {
        const std::wstring prefix = widen(name) + L"=";
        std::erase_if(entries,
                      [&](const std::wstring& entry) { return namesVariable(entry, prefix); });
        entries.push_back(prefix + widen(value));
    }
    std::sort(entries.begin(), entries.end(), [](const std::wstring& a, const std::wstring& b) {
        return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                      static_cast<int>(b.size()), TRUE) == CSTR_LESS_THAN;
    });
    std::wstring block;
    for (const auto& entry : entries) block.append(entry).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

// The child's standard output and error; both the same handle unless kept apart.
struct ChildStreams {
    HANDLE output;
    HANDLE error;
};

bool startProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingDirectory, const ChildStreams& streams,
                  const ProcessOptions& options, PROCESS_INFORMATION& process, std::string& error) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle input(::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inheritable, OPEN_EXISTING, 0, nullptr));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = streams.output;
    startup.hStdError = streams.error;
    std::wstring line = commandLineText(program.native(), arguments);
    std::wstring environment;
    if (!options.environment.empty()) environment = environmentBlock(options.environment);
    // No shell: the program is named exactly, and the line is only its arguments' text.
    // CREATE_NO_WINDOW keeps the console tool from opening a window of its own.
    std::lock_guard lock(inheritanceMutex);
    ::SetHandleInformation(streams.output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    ::SetHandleInformation(streams.error, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    const BOOL started = ::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                          CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT,
                                          environment.empty() ? nullptr : environment.data(),
                                          workingDirectory.c_str(), &startup, &process);
    if (!started) error = lastWindowsError().message();
    ::SetHandleInformation(streams.output, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(streams.error, HANDLE_FLAG_INHERIT, 0);
    return started;
}

}  // namespace

ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory,
                         const ProcessOptions& options) {
    ProcessResult result;
    Handle outputRead;
    Handle outputWrite;
    Handle errorRead;
    Handle errorWrite;
    if (!::CreatePipe(outputRead.out(), outputWrite.out(), nullptr, 0) ||
        (options.separateErrorOutput &&
         !::CreatePipe(errorRead.out(), errorWrite.out(), nullptr, 0))) {
        result.startError = lastWindowsError().message();
        return result;
    }
    const ChildStreams streams{outputWrite.get(),
                               options.separateErrorOutput ? errorWrite.get() : outputWrite.get()};
    PROCESS_INFORMATION process{};
    const bool started = startProcess(program, arguments, workingDirectory, streams, options,
                                      process, result.startError);
    outputWrite.reset();
    errorWrite.reset();
    if (!started) return result;
    Handle processHandle(process.hProcess);
    Handle threadHandle(process.hThread);
    result.started = true;
    if (options.started) options.started(process.dwProcessId);
    const Capture capture{outputRead.get(), errorRead.get(), options.outputLimit};
    collectOutput(capture, process.hProcess, options.stopRequested, result);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    if (!result.stopped && ::GetExitCodeProcess(process.hProcess, &exitCode))
        result.exitStatus = static_cast<int>(exitCode);
    return result;
}

}  // namespace tembrix::platform
