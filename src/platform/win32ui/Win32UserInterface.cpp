/*
 * Shows the folder dialog, messages, questions and the progress window, all owned by owner_. Texts
 * arrive as UTF-8 and are widened, and the executable's name serves as caption or part of it.
 * Cancelled and failed dialogs give the same answer: an empty path from chooseFolder() and false
 * from confirm().
 */
#include "platform/win32ui/Win32UserInterface.h"

#include <shobjidl.h>

#include <algorithm>

#include "platform/ExecutablePath.h"
#include "platform/win32/WideText.h"
#include "platform/win32ui/ProgressWindow.h"

namespace tembrix::platform {
namespace {

// Holds one COM reference and releases it at the end of the scope, early returns included. It must
// not be copied, as both copies would release the same reference.
template <typename Interface>
struct Released {
    Interface* pointer = nullptr;
    ~Released() {
        if (pointer != nullptr) pointer->Release();
    }
};

constexpr std::size_t kDetailLinesShown = 20;

// Keeps the first 20 lines and tells how many were cut. With 25 lines joined by 24 breaks, the
// loop stops at the 20th break; counting from that one on finds 5 breaks, one for each line left
// out.
std::string shortenedDetails(const std::string& details) {
    std::size_t end = 0;
    for (std::size_t line = 0, from = 0; line < kDetailLinesShown; ++line, from = end + 1) {
        end = details.find('\n', from);
        // Fewer than 20 breaks: everything fits and is returned whole.
        if (end == std::string::npos) return details;
    }
    const auto left = static_cast<std::size_t>(
        std::count(details.begin() + static_cast<std::ptrdiff_t>(end), details.end(), '\n'));
    return details.substr(0, end) + "\n……另有 " + std::to_string(left) + " 行";
}

}  // namespace

// The file name without its extension, so renaming tool.exe to other.exe changes the captions to
// "other".
std::wstring applicationName() {
    return executablePath().stem().wstring();
}

std::filesystem::path Win32UserInterface::chooseFolder(const std::string& title,
                                                       const std::filesystem::path& startFolder) {
    Released<IFileOpenDialog> dialog;
    // Needs COM initialized on this thread; otherwise the result is an empty path and no dialog.
    if (FAILED(::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IFileOpenDialog, reinterpret_cast<void**>(&dialog.pointer))))
        return {};
    FILEOPENDIALOGOPTIONS options = 0;
    dialog.pointer->GetOptions(&options);
    // Only folders of the file system: a library or "This PC" has no path to search.
    dialog.pointer->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog.pointer->SetTitle(widen(title).c_str());
    Released<IShellItem> start;
    // The start folder is only a wish: if it is empty or no longer exists, the dialog opens where
    // the shell chooses.
    if (!startFolder.empty() &&
        SUCCEEDED(::SHCreateItemFromParsingName(startFolder.c_str(), nullptr, IID_IShellItem,
                                                reinterpret_cast<void**>(&start.pointer))))
        dialog.pointer->SetFolder(start.pointer);
    // Cancelling also arrives as a failure code.
    if (FAILED(dialog.pointer->Show(owner_))) return {};
    Released<IShellItem> item;
    if (FAILED(dialog.pointer->GetResult(&item.pointer))) return {};
    wchar_t* path = nullptr;
    if (FAILED(item.pointer->GetDisplayName(SIGDN_FILESYSPATH, &path))) return {};
    // Copied before the shell's buffer is freed.
    std::filesystem::path folder(path);
    ::CoTaskMemFree(path);
    return folder;
}

// A message box has no part to open, so the details follow the text, cut where the box
// would outgrow the screen.
void Win32UserInterface::showMessage(const Message& message) {
    std::wstring text = widen(message.text);
    // An empty line sets the details apart from the text.
    if (!message.details.empty()) text += L"\n\n" + widen(shortenedDetails(message.details));
    ::MessageBoxW(owner_, text.c_str(), applicationName().c_str(),
                  MB_OK | (message.warning ? MB_ICONWARNING : 0));
}

bool Win32UserInterface::confirm(const std::string& text) {
    // No is the default button, so a hasty Enter does not confirm; a box that could not be shown
    // returns 0 and counts as No too.
    return ::MessageBoxW(owner_, widen(text).c_str(), applicationName().c_str(),
                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void Win32UserInterface::runWithProgress(const std::string& title,
                                         const std::function<void(BatchProgress&)>& work) {
    // The task comes first, as in "Title - tool", so it stays readable when the caption is cut
    // off.
    runWithProgressWindow(owner_, widen(title) + L" - " + applicationName(), work);
}

}  // namespace tembrix::platform
