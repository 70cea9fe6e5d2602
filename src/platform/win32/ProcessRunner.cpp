#include "platform/ProcessRunner.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/win32/CommandLineText.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

constexpr DWORD kPollMilliseconds = 20;

// Where the system ignores the list of handles to inherit, a child inherits every inheritable
// handle of the moment. Pipe ends are made inheritable only inside this lock, so a tool started
// from another thread never holds a foreign pipe open (which would keep that pipe's reader
// waiting until the wrong child ended).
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

// How long output is still read once the tool has exited: a console host or a process the tool
// started may hold the pipe open long after.
constexpr DWORD kDrainMilliseconds = 250;
// The exit status of a tool ended on a stop; a tool that had exited by then keeps its own.
constexpr UINT kStoppedStatus = 0xC000013A;

// Collects the output until the tool exits, asking `stopRequested` in between, then what is left
// in the pipes for a bounded time. A stopped tool is ended at once with every process it
// started: a console tool without a console has no gentler way to be asked.
void collectOutput(const Capture& capture, HANDLE process, HANDLE job,
                   const std::function<bool()>& stopRequested, ProcessResult& result) {
    bool outputOpen = true;
    bool errorOpen = capture.error != nullptr;
    const auto readBoth = [&] {
        outputOpen = outputOpen && readAvailable(capture.output, result.output, capture.limit);
        errorOpen = errorOpen && readAvailable(capture.error, result.errorOutput, capture.limit);
    };
    bool terminated = false;
    for (;;) {
        readBoth();
        if (!terminated && stopRequested && stopRequested()) {
            if (job == nullptr || !::TerminateJobObject(job, kStoppedStatus))
                ::TerminateProcess(process, kStoppedStatus);
            terminated = true;
        }
        if (::WaitForSingleObject(process, kPollMilliseconds) == WAIT_OBJECT_0) break;
    }
    const ULONGLONG until = ::GetTickCount64() + kDrainMilliseconds;
    for (readBoth(); (outputOpen || errorOpen) && ::GetTickCount64() < until; readBoth())
        ::Sleep(5);
    DWORD exitCode = 0;
    if (!::GetExitCodeProcess(process, &exitCode)) return;
    result.stopped = terminated && exitCode == kStoppedStatus;
    if (!result.stopped) result.exitStatus = static_cast<int>(exitCode);
}

// A job that ends every process in it once its last handle closes: the tool and whatever it
// started go with the run, even where this program is killed.
HANDLE makeJob() {
    HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
    if (job == nullptr) return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits,
                                   sizeof limits)) {
        ::CloseHandle(job);
        return nullptr;
    }
    return job;
}

// The handles a child may inherit: its three standard ones and no other, so that no pipe of
// another tool started at the same moment stays open in it.
class InheritedHandles {
  public:
    explicit InheritedHandles(std::vector<HANDLE> handles) : handles_(std::move(handles)) {
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage_.resize(size);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
        if (!::InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
        list_ = list;
        if (!::UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                         handles_.data(), handles_.size() * sizeof(HANDLE), nullptr,
                                         nullptr)) {
            ::DeleteProcThreadAttributeList(list_);
            list_ = nullptr;
        }
    }
    ~InheritedHandles() {
        if (list_ != nullptr) ::DeleteProcThreadAttributeList(list_);
    }
    InheritedHandles(const InheritedHandles&) = delete;
    InheritedHandles& operator=(const InheritedHandles&) = delete;
    LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

  private:
    std::vector<HANDLE> handles_;
    std::vector<char> storage_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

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
                  const ProcessOptions& options, Handle& job, PROCESS_INFORMATION& process,
                  std::string& error) {
    std::wstring line = commandLineText(program.native(), arguments);
    std::wstring environment;
    if (!options.environment.empty()) environment = environmentBlock(options.environment);
    std::lock_guard lock(inheritanceMutex);
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle input(::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inheritable, OPEN_EXISTING, 0, nullptr));
    std::vector<HANDLE> handed{input.get(), streams.output};
    if (streams.error != streams.output) handed.push_back(streams.error);
    const InheritedHandles inherited(handed);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = input.get();
    startup.StartupInfo.hStdOutput = streams.output;
    startup.StartupInfo.hStdError = streams.error;
    startup.lpAttributeList = inherited.get();
    // No shell: the program is named exactly, and the line is only its arguments' text.
    // The console tool gets no console at all, so no window and no console host: a host,
    // which the system starts outside the job, would outlive a stopped tool holding the
    // handles it inherited. The tool starts suspended, so that it is in the job before it can
    // start anything itself.
    DWORD flags = DETACHED_PROCESS | CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED;
    if (inherited.get() != nullptr) flags |= EXTENDED_STARTUPINFO_PRESENT;
    ::SetHandleInformation(streams.output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    ::SetHandleInformation(streams.error, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    const BOOL started = ::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                          flags, environment.empty() ? nullptr : environment.data(),
                                          workingDirectory.c_str(), &startup.StartupInfo, &process);
    if (!started) error = lastWindowsError().message();
    ::SetHandleInformation(streams.output, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(streams.error, HANDLE_FLAG_INHERIT, 0);
    if (!started) return false;
    // Without the job, a stop ends the tool alone.
    if (job.get() != nullptr && !::AssignProcessToJobObject(job.get(), process.hProcess))
        job.reset();
    ::ResumeThread(process.hThread);
    return true;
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
    Handle job(makeJob());
    PROCESS_INFORMATION process{};
    const bool started = startProcess(program, arguments, workingDirectory, streams, options, job,
                                      process, result.startError);
    outputWrite.reset();
    errorWrite.reset();
    if (!started) return result;
    Handle processHandle(process.hProcess);
    Handle threadHandle(process.hThread);
    result.started = true;
    if (options.started) options.started(process.dwProcessId);
    const Capture capture{outputRead.get(), errorRead.get(), options.outputLimit};
    collectOutput(capture, process.hProcess, job.get(), options.stopRequested, result);
    return result;
}

// Each list still runs in a process of its own here; the session only keeps what to start.
struct ProcessSession::Process {};

ProcessSession::ProcessSession(std::filesystem::path program,
                               std::filesystem::path workingDirectory)
    : program_(std::move(program)), workingDirectory_(std::move(workingDirectory)) {}

ProcessSession::~ProcessSession() = default;

ProcessResult ProcessSession::run(const std::vector<std::string>& arguments,
                                  const std::function<bool()>& stopRequested) {
    return runProcess(program_, arguments, workingDirectory_, stopRequested);
}

}  // namespace tembrix::platform
