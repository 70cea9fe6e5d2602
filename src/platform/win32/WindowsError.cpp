/*
 * Wraps Windows error codes in std::error_code with a category of their own. Codes with a portable
 * counterpart are mapped to it in one table, which serves both comparison with std::errc and the
 * wording of messages. The others keep their number and take the system's text.
 */
#include "platform/win32/WindowsError.h"

#include <windows.h>

#include <string>

#include "platform/win32/WideText.h"

namespace tembrix::platform {
namespace {

class WindowsCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "windows"; }

    // The errors both systems know read as on Linux, so the tools say the same on both;
    // the rest as Windows words them.
    std::string message(int code) const override {
        const auto condition = default_error_condition(code);
        // A mapped code has left this category, so its text comes from the generic one;
        // ERROR_SHARING_VIOLATION reads as permission denied.
        if (condition.category() == std::generic_category()) return condition.message();
        wchar_t* text = nullptr;
        // The system allocates the text, hence the pointer passed by address and the LocalFree()
        // after copying.
        const DWORD length = ::FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        std::wstring message(text, length);
        ::LocalFree(text);
        // System texts end in a full stop and a line break, which would disturb a message that
        // goes on after them.
        while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                    message.back() == L'.' || message.back() == L' '))
            message.pop_back();
        // Reached when the system has no text for the code, as length is then 0.
        if (message.empty()) return "Windows error " + std::to_string(code);
        return narrow(message);
    }

    // Comparing an error_code with a std::errc value ends up here. Adding a case therefore changes
    // both what callers' comparisons match and what message() says.
    std::error_condition default_error_condition(int code) const noexcept override {
        switch (code) {
            case ERROR_FILE_NOT_FOUND:
            case ERROR_PATH_NOT_FOUND:
            case ERROR_INVALID_NAME:
                return std::errc::no_such_file_or_directory;
            case ERROR_ACCESS_DENIED:
            case ERROR_SHARING_VIOLATION:
                return std::errc::permission_denied;
            case ERROR_FILE_EXISTS:
            case ERROR_ALREADY_EXISTS:
                return std::errc::file_exists;
            case ERROR_DISK_FULL:
            case ERROR_HANDLE_DISK_FULL:
                return std::errc::no_space_on_device;
            case ERROR_DIRECTORY:
                return std::errc::not_a_directory;
            default:
                // Staying in this category is what sends message() to the system's text.
                return {code, *this};
        }
    }
};

}  // namespace

const std::error_category& windowsCategory() {
    // Categories are compared by address, so there must be one instance for the whole program.
    static const WindowsCategory category;
    return category;
}

std::error_code windowsError(unsigned long code) {
    return {static_cast<int>(code), windowsCategory()};
}

// Call it directly after the failed call, since another Windows call in between may replace the
// code.
std::error_code lastWindowsError() {
    return windowsError(::GetLastError());
}

}  // namespace tembrix::platform
