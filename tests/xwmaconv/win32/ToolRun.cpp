/*
 * Starts the converter as a child process with its output and error streams redirected into two
 * pipes, then collects both texts and the exit code. The order matters: the parent drops its write
 * ends after the launch, reads each pipe to its end, and only then waits for the process.
 */
#include "ToolRun.h"

#include <windows.h>

#include "platform/ExecutablePath.h"
#include "platform/win32/CommandLineText.h"

namespace tembrix::xwmaconv::testing {
namespace {

struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    Pipe() {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        ::CreatePipe(&read, &write, &inheritable, 0);
        ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    }
    ~Pipe() {
        ::CloseHandle(read);
        // The handle is null once closeWriteEnd() has run, which keeps it from being closed twice.
        if (write != nullptr) ::CloseHandle(write);
    }
    void closeWriteEnd() {
        ::CloseHandle(write);
        write = nullptr;
    }
    // Everything, with the text-mode line ends of Windows read as '\n'.
    std::string drain() const {
        std::string text;
        char buffer[4096];
        DWORD got = 0;
        // Reading ends when every write handle is closed, the child's included, because ReadFile
        // then fails with a broken pipe.
        while (::ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            for (DWORD i = 0; i < got; ++i) {
                if (buffer[i] != '\r') text.push_back(buffer[i]);
            }
        }
        return text;
    }
};

}  // namespace

ToolResult runXwmaconv(const std::vector<std::string>& args) {
    // The build puts every executable into one folder.
    const auto tool = platform::executablePath().parent_path() / "xwmaconv.exe";
    // CreateProcessW may write into its command line buffer, so the text is kept in a modifiable
    // string.
    std::wstring line = platform::commandLineText(tool.native(), args);
    Pipe out;
    Pipe err;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = out.write;
    startup.hStdError = err.write;
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessW(tool.c_str(), line.data(), nullptr, nullptr, TRUE,
                                          CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    // Without this the parent's own write handles would keep the pipes open and drain() would
    // never return. It also runs when the launch failed.
    out.closeWriteEnd();
    err.closeWriteEnd();
    ToolResult result;
    if (!started) return result;
    // The tool writes at most a few lines, so reading one pipe after the other cannot stall.
    result.standardOutput = out.drain();
    result.standardError = err.drain();
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    if (::GetExitCodeProcess(process.hProcess, &exitCode))
        result.exitStatus = static_cast<int>(exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return result;
}

std::filesystem::path sampleXwma() {
    const auto sample = std::filesystem::path(TEMBRIX_TESTDATA_DIR) / "xwma" / "Alarm01_xwma.wav";
    // An empty path tells the caller that the sample is not there.
    return std::filesystem::exists(sample) ? sample : std::filesystem::path();
}

}  // namespace tembrix::xwmaconv::testing
