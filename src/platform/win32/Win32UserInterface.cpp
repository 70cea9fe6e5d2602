/*
 * Shows the folder dialog, message box and progress window, all owned by owner_. Dialog titles and
 * messages arrive as UTF-8 and are widened for the system calls. chooseFolder() answers a
 * cancelled dialog and a failed call alike, with an empty path.
 */
#include "platform/win32/Win32UserInterface.h"

#include <shobjidl.h>

#include "platform/ExecutablePath.h"
#include "platform/win32/ProgressWindow.h"
#include "platform/win32/WideText.h"

namespace tembrix::platform {
namespace {

// Releases a COM pointer on every way out of a scope. It takes over one reference and adds none,
// so a copy would release the same object twice.
template <typename Interface>
struct Released {
    Interface* pointer = nullptr;
    ~Released() {
        if (pointer != nullptr) pointer->Release();
    }
};

}  // namespace

std::wstring applicationName() {
    return executablePath().stem().wstring();
}

std::filesystem::path Win32UserInterface::chooseFolder(const std::string& title) {
    Released<IFileOpenDialog> dialog;
    // COM must be initialized on this thread beforehand, or this fails and no dialog appears.
    if (FAILED(::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IFileOpenDialog, reinterpret_cast<void**>(&dialog.pointer))))
        return {};
    FILEOPENDIALOGOPTIONS options = 0;
    dialog.pointer->GetOptions(&options);
    // Only folders of the file system: a library or "This PC" has no path to search.
    dialog.pointer->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog.pointer->SetTitle(widen(title).c_str());
    // Cancelling counts as a failure here.
    if (FAILED(dialog.pointer->Show(owner_))) return {};
    Released<IShellItem> item;
    if (FAILED(dialog.pointer->GetResult(&item.pointer))) return {};
    wchar_t* path = nullptr;
    if (FAILED(item.pointer->GetDisplayName(SIGDN_FILESYSPATH, &path))) return {};
    // The path copies the text, which the shell allocated and the caller must free.
    std::filesystem::path folder(path);
    ::CoTaskMemFree(path);
    return folder;
}

void Win32UserInterface::showMessage(const std::string& text) {
    ::MessageBoxW(owner_, widen(text).c_str(), applicationName().c_str(), MB_OK);
}

void Win32UserInterface::runWithProgress(const std::function<void(BatchProgress&)>& work) {
    runWithProgressWindow(owner_, applicationName(), work);
}

}  // namespace tembrix::platform
