#include "platform/ProcessRunner.h"

#include <windows.h>
// After windows.h, whose types it takes.
#include <bcrypt.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ArgumentLists.h"
#include "platform/ListOutput.h"
#include "platform/SessionRun.h"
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
    void reset(HANDLE replacement = nullptr) {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        handle_ = replacement;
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

// The child's standard streams: output and error the same handle unless kept apart, and no
// input (the NUL device) unless one is given.
struct ChildStreams {
    HANDLE output;
    HANDLE error;
    HANDLE input = nullptr;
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
    Handle nul(streams.input != nullptr
                   ? nullptr
                   : ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inheritable, OPEN_EXISTING, 0, nullptr));
    const HANDLE input = streams.input != nullptr ? streams.input : nul.get();
    std::vector<HANDLE> handed{input, streams.output};
    if (streams.error != streams.output) handed.push_back(streams.error);
    const InheritedHandles inherited(handed);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = input;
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
    for (const HANDLE handle : handed)
        ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    const BOOL started = ::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                          flags, environment.empty() ? nullptr : environment.data(),
                                          workingDirectory.c_str(), &startup.StartupInfo, &process);
    if (!started) error = lastWindowsError().message();
    for (const HANDLE handle : handed) ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, 0);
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

namespace {

// Marks the end of a list's output.
std::string freshMarker() {
    unsigned char bits[16] = {};
    ::BCryptGenRandom(nullptr, bits, sizeof bits, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    return listMarker(bits);
}

// What the session's pipes hold before their writer waits: a list's framing, or what the tool
// writes while the batch is busy elsewhere.
constexpr DWORD kPipeBytes = 64 * 1024;

// The read end overlapped, so that one wait covers the output and the tool's end; an
// anonymous pipe can only be read in blocking reads.
std::string makeOutputPipe(Handle& readEnd, Handle& writeEnd) {
    static std::atomic<unsigned long> counter{0};
    const std::wstring name = L"\\\\.\\pipe\\tembrix-" + std::to_wstring(::GetCurrentProcessId()) +
                              L"-" + std::to_wstring(++counter);
    readEnd.reset(::CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0,
        kPipeBytes, 0, nullptr));
    if (readEnd.get() == INVALID_HANDLE_VALUE) return lastWindowsError().message();
    writeEnd.reset(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (writeEnd.get() == INVALID_HANDLE_VALUE) return lastWindowsError().message();
    return {};
}

}  // namespace

struct ProcessSession::Process {
    Handle job{makeJob()};
    Handle process;
    Handle thread;
    Handle input;   // the write end of the tool's standard input
    Handle output;  // the read end of its standard output and error
    Handle readDone{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    OVERLAPPED read{};
    bool reading = false;  // a read into `buffer` is under way
    char buffer[4096];
    std::string marker = freshMarker();

    ~Process() {
        if (process.get() != nullptr) {
            // Closing its input ends a waiting tool; one amid a list or stuck is ended.
            input.reset();
            if (::WaitForSingleObject(process.get(), 1000) != WAIT_OBJECT_0) end();
            ::WaitForSingleObject(process.get(), 1000);
        }
        if (reading) {
            DWORD ignored = 0;
            ::CancelIoEx(output.get(), &read);
            ::GetOverlappedResult(output.get(), &read, &ignored, TRUE);
        }
    }

    // Starts the tool; the reason where it cannot be started.
    std::string start(const std::filesystem::path& program,
                      const std::filesystem::path& workingDirectory) {
        Handle childInput;
        Handle childOutput;
        if (!::CreatePipe(childInput.out(), input.out(), nullptr, kPipeBytes))
            return lastWindowsError().message();
        if (auto error = makeOutputPipe(output, childOutput); !error.empty()) return error;
        if (readDone.get() == nullptr) return lastWindowsError().message();
        const ChildStreams streams{childOutput.get(), childOutput.get(), childInput.get()};
        PROCESS_INFORMATION started{};
        std::string error;
        if (!startProcess(program, {std::string(kArgumentListsSwitch), marker}, workingDirectory,
                          streams, ProcessOptions{}, job, started, error))
            return error;
        process.reset(started.hProcess);
        thread.reset(started.hThread);
        return {};
    }

    bool send(const std::string& bytes) const {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            DWORD wrote = 0;
            const auto count =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - sent, 1 << 20));
            if (!::WriteFile(input.get(), bytes.data() + sent, count, &wrote, nullptr))
                return false;
            sent += wrote;
        }
        return true;
    }

    // Ends the tool and every process it started.
    void end() const {
        if (job.get() == nullptr || !::TerminateJobObject(job.get(), kStoppedStatus))
            ::TerminateProcess(process.get(), kStoppedStatus);
    }

    // Waits up to `milliseconds` for output: its bytes, empty at a timeout or (while the tool
    // is watched) at its end, none once the tool's end of the pipe is closed.
    std::optional<std::string_view> nextOutput(DWORD milliseconds, bool watchTool) {
        DWORD got = 0;
        if (!reading) {
            ::ResetEvent(readDone.get());
            read = OVERLAPPED{};
            read.hEvent = readDone.get();
            if (::ReadFile(output.get(), buffer, sizeof buffer, &got, &read))
                return std::string_view(buffer, got);
            if (::GetLastError() != ERROR_IO_PENDING) return std::nullopt;
            reading = true;
        }
        const HANDLE waits[2] = {readDone.get(), process.get()};
        if (::WaitForMultipleObjects(watchTool ? 2 : 1, waits, FALSE, milliseconds) !=
            WAIT_OBJECT_0)
            return std::string_view();
        reading = false;
        if (!::GetOverlappedResult(output.get(), &read, &got, FALSE)) return std::nullopt;
        return std::string_view(buffer, got);
    }

    // Reads the list's output until its end line or the tool's end, ending the tool once a
    // stop is requested. False where the tool has ended or was stopped (`status` is then its
    // exit code), so that it takes no further list.
    bool collect(ListOutput& list, int& status, const std::function<bool()>& stopRequested,
                 bool& stopped) {
        bool ending = false;
        for (;;) {
            const auto bytes = nextOutput(kPollMilliseconds, true);
            if (!bytes) break;
            if (list.take(*bytes, status)) return !ending;
            if (::WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0) {
                // The tool has gone; what it wrote before still comes, for a bounded time.
                const ULONGLONG until = ::GetTickCount64() + kDrainMilliseconds;
                for (auto more = nextOutput(kPollMilliseconds, false);
                     more && ::GetTickCount64() < until;
                     more = nextOutput(kPollMilliseconds, false))
                    if (list.take(*more, status)) return false;
                break;
            }
            if (!ending && stopRequested && stopRequested()) {
                end();
                ending = true;
            }
        }
        ::WaitForSingleObject(process.get(), kDrainMilliseconds);
        DWORD exitCode = 0;
        status = ::GetExitCodeProcess(process.get(), &exitCode) ? static_cast<int>(exitCode) : -1;
        stopped = ending && exitCode == kStoppedStatus;
        if (stopped) status = -1;
        return false;
    }
};

ProcessSession::ProcessSession(std::filesystem::path program,
                               std::filesystem::path workingDirectory)
    : program_(std::move(program)), workingDirectory_(std::move(workingDirectory)) {}

ProcessSession::~ProcessSession() = default;

ProcessResult ProcessSession::run(const std::vector<std::string>& arguments,
                                  const std::function<bool()>& stopRequested) {
    return runInSession(process_, program_, workingDirectory_, arguments, stopRequested);
}

}  // namespace tembrix::platform
