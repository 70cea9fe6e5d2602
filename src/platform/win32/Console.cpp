#include "platform/Console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/win32/WideText.h"

namespace tembrix::platform {
namespace {

std::atomic<bool> interrupted{false};

BOOL WINAPI noteInterrupt(DWORD event) {
    interrupted = true;
    // Closing the console or logging off ends the process anyway after a grace period.
    return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? TRUE : FALSE;
}

HANDLE handleOf(ConsoleStream stream) {
    return ::GetStdHandle(stream == ConsoleStream::Input    ? STD_INPUT_HANDLE
                          : stream == ConsoleStream::Output ? STD_OUTPUT_HANDLE
                                                            : STD_ERROR_HANDLE);
}

}  // namespace

void prepareConsole() {
    ::SetConsoleOutputCP(CP_UTF8);
    ::SetConsoleCtrlHandler(noteInterrupt, TRUE);
}

void readInputAsBytes() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
}

bool interruptRequested() {
    return interrupted;
}

bool isTerminal(ConsoleStream stream) {
    DWORD mode = 0;
    const HANDLE handle = handleOf(stream);
    return ::GetFileType(handle) == FILE_TYPE_CHAR && ::GetConsoleMode(handle, &mode) != 0;
}

bool writeText(ConsoleStream stream, std::string_view text) {
    std::FILE* file = stream == ConsoleStream::Error ? stderr : stdout;
    if (!isTerminal(stream)) return std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // What went out through the C stream before comes first.
    std::fflush(file);
    const std::wstring wide = widen(text);
    constexpr std::size_t kPiece = 8192;
    for (std::size_t at = 0; at < wide.size();) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min(wide.size() - at, kPiece));
        if (!::WriteConsoleW(handleOf(stream), wide.data() + at, piece, &written, nullptr) ||
            written == 0)
            return false;
        at += written;
    }
    return true;
}

std::string readConsoleLine() {
    // Typed text comes as UTF-16 from the console, whatever its code page.
    wchar_t buffer[512];
    DWORD read = 0;
    if (!::ReadConsoleW(handleOf(ConsoleStream::Input), buffer, 511, &read, nullptr)) return {};
    std::wstring line(buffer, read);
    while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r')) line.pop_back();
    return narrow(line);
}

}  // namespace tembrix::platform
